#pragma once

#include <QString>

// Another PC that holds the clinic database (db_setting's file) with a write
// transaction of its own connection until it goes or lets go. While it
// lives, this program waits only timeout_ms for a busy database (main_db is
// opened again for that).
class OtherPcHolding {
public:
    enum class Hold { Writing, Exclusive };  // Exclusive also keeps readers out
    explicit OtherPcHolding(Hold hold = Hold::Writing, int timeout_ms = 100);
    ~OtherPcHolding();
    OtherPcHolding(const OtherPcHolding&) = delete;
    OtherPcHolding& operator=(const OtherPcHolding&) = delete;

    void let_go();

private:
    bool holding_ = true;
};

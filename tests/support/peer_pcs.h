#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Copies of this test program that play other PCs starting together on one
// clinic database: each is told its computer name and the program folder of
// its own under the home, whose "zolvaro.ini" names the home's "pet.mdb".
// They run only the peer test named by filter, which calls Peer_Wait_For_Go.
class PeerPcs {
public:
    PeerPcs(const QString& home, const QStringList& pcs, const QString& filter,
            const QProcessEnvironment& extra = {});
    ~PeerPcs();
    PeerPcs(const PeerPcs&) = delete;
    PeerPcs& operator=(const PeerPcs&) = delete;

    // Waits until every peer is ready, then lets them all go at once; false
    // when one was not ready within 30 s.
    bool go();
    // Waits for every peer to end; "" when each passed its test, else the
    // output of the first that did not.
    QString failure();

private:
    QString go_;
    QStringList pcs_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

// In a peer: says it is ready and waits until it is let go. False when this
// program was not started as a peer (or the go never came).
bool Peer_Wait_For_Go();

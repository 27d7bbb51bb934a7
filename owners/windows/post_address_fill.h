#pragma once

class QLabel;
class QLineEdit;

// What the owner card does when the focus leaves its postal-code box: unless
// the look-up is switched off ("郵便番号検索をしない"), a code that a regional
// database holds replaces owner_addr1 with its prefecture, city and town and
// moves the focus to owner_addr2. Otherwise the boxes stay as they are, and
// the status panel says so when the code's regional database is empty. True
// when it filled the address.
bool Owner_Post_Address_Fill(const QLineEdit& owner_post, bool search_off, QLineEdit& owner_addr1,
                             QLineEdit& owner_addr2, QLabel& status);

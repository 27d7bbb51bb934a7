/*
 * Turns the look-up's result into changes on the form: an address goes into the first box and the
 * focus moves on, while a missing one leaves a notice, if there is any.
 */
#include "owners/windows/post_address_fill.h"

#include "owners/address_fill.h"

#include <QLabel>
#include <QLineEdit>

bool Owner_Post_Address_Fill(const QLineEdit& owner_post, bool search_off, QLineEdit& owner_addr1,
                             QLineEdit& owner_addr2, QLabel& status)
{
    const auto address = Address_From_Postal_Input(owner_post.text(), search_off);
    if (!address) {
        if (const QString notice = Address_Fill_Notice(owner_post.text(), search_off); !notice.isEmpty())
            status.setText(notice);
        return false;
    }
    owner_addr1.setText(*address);
    owner_addr2.setFocus();
    return true;
}

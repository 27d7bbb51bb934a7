/*
 * Builds the editor on the stack, so it and its lock outlive the show call.
 */
#include "search_mail/windows/postcard_editor_open.h"

#include "search_mail/windows/postcard_editor.h"

int Postcard_Editor_Open(QWidget* parent, OwnerLockHolder lock, const std::function<int(QDialog&)>& show)
{
    Form12 editor(parent);
    editor.owner_lock = std::move(lock);
    return show(editor);
}

#pragma once

#include "core/forms_state.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "platform/text_file.h"
#include "platform/widgets/file_dialog.h"
#include "search_mail/windows/postcard_editor.h"
#include "tests/support/temp_home.h"

#include <QLabel>
#include <QList>
#include <QWidget>

// A program folder with empty records and the search window closed; the
// layout "default.dm" written from lines when given.
inline void Editor_Home_Prepare(const TempHome& home, const QStringList& default_dm = {})
{
    owner_record = {};
    pet_record = {};
    hospital_info = {};
    environment_setting = {};
    Forms_State_Clear();
    Print_Settings_Init();
    if (!default_dm.isEmpty())
        Text_File_Write_Lines(home.file(QStringLiteral("default.dm")), default_dm);
}

// Answers the file dialogs with the queued paths ("" cancels) and records
// what they were asked.
class FileDialogAnswers {
public:
    FileDialogAnswers()
    {
        previous_ = File_Dialog_Handler_Set([this](const FileDialogRequest& request) {
            requests << request;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    ~FileDialogAnswers() { File_Dialog_Handler_Set(previous_); }
    FileDialogAnswers(const FileDialogAnswers&) = delete;
    FileDialogAnswers& operator=(const FileDialogAnswers&) = delete;

    QStringList answers;
    QList<FileDialogRequest> requests;

private:
    FileDialogHandler previous_;
};

// The records whose items the editor shows, by index.
inline QList<int> Shown_Items(const Form12& editor)
{
    QList<int> shown;
    for (int i = 0; i < kDmLayoutSize; ++i) {
        if (editor.dm_item[i]->isVisibleTo(&editor))
            shown << i;
    }
    return shown;
}

// A widget's place in twips within its parent.
inline QRect Twips_Place(const QWidget* widget)
{
    const QRect r = widget->geometry();
    return QRect(r.x() * 15, r.y() * 15, r.width() * 15, r.height() * 15);
}

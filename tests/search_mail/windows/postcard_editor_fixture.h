#pragma once

#include "core/forms_state.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "platform/text_file.h"
#include "platform/widgets/file_dialog.h"
#include "search_mail/windows/postcard_editor.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

// The mouse as the window system moves it over a shown editor, at places
// of the layout frame in pixels (15 twips each).
class FrameMouse {
public:
    explicit FrameMouse(Form12& editor) : editor_(editor) {}

    void press(int x, int y) { QTest::mousePress(window(), Qt::LeftButton, {}, at(x, y)); }
    void move(int x, int y) { QTest::mouseMove(window(), at(x, y)); }
    void release(int x, int y) { QTest::mouseRelease(window(), Qt::LeftButton, {}, at(x, y)); }
    void click(int x, int y) { QTest::mouseClick(window(), Qt::LeftButton, {}, at(x, y)); }
    // A drag with the left button from the first place through the others.
    void drag(const QList<QPoint>& places)
    {
        press(places.first().x(), places.first().y());
        for (const QPoint& place : places)
            move(place.x(), place.y());
        release(places.last().x(), places.last().y());
    }
    // The centre of a control of the frame, in pixels of the frame.
    QPoint centre(const QWidget* control) const { return control->geometry().center(); }

private:
    QWindow* window() const { return editor_.windowHandle(); }
    QPoint at(int x, int y) const { return editor_.Frame1->mapTo(&editor_, QPoint(x, y)); }

    Form12& editor_;
};

// Shows the editor as the active window, so that focus and keys work.
inline bool Editor_Show(Form12& editor)
{
    editor.show();
    QApplication::setActiveWindow(&editor);
    return QTest::qWaitForWindowActive(&editor);
}

// Places in test failures.
inline char* toString(const DmRect& place)
{
    return QTest::toString(QStringLiteral("top %1 left %2 height %3 width %4")
                               .arg(place.top)
                               .arg(place.left)
                               .arg(place.height)
                               .arg(place.width));
}

#pragma once

#include "core/forms_state.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/input_boxes.h"
#include "platform/clock.h"
#include "platform/widgets/colors.h"
#include "reservations/cage_uses.h"
#include "reservations/windows/cage_window.h"
#include "tests/reservations/cage_rows.h"
#include "tests/support/grid_clicks.h"
#include "tests/support/msgbox_recorder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// The cage window's home: the clinic database, today 2024-01-04, the owner
// 03-1111 山田 with ポチ and タマ, ポチ current as the main window leaves it.
inline const QString kOwnerTel = QStringLiteral("03-1111");

inline void Cage_Home_Open(TempHome& home)
{
    Open_Current_Db(home);
    Forms_State_Clear();
    Clock_Set(QDateTime(QDate(2024, 1, 4), QTime(9, 0)));
    Add_Owner(kOwnerTel, QStringLiteral("山田"));
    Add_Pet(kOwnerTel, QStringLiteral("ポチ"));
    Add_Pet(kOwnerTel, QStringLiteral("タマ"));
    Owner_Read(kOwnerTel, QStringLiteral("="), owner_record);
    Pet_Read(kOwnerTel, QStringLiteral("ポチ"), QStringLiteral("eq"), owner_record, pet_record);
}

// The window as an opener shows it, on the handed-over cage ("" for none).
inline std::unique_ptr<Form19> Shown_Cage_Window(const QString& cage_tag = QString())
{
    auto window = std::make_unique<Form19>(cage_tag);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the cage window is not shown");
    return window;
}

// Cages 1 to last in use, each by an owner named after its cage.
inline void Cages_In_Use(int last)
{
    for (int cage = 1; cage <= last; ++cage)
        Add_Cage_Row(cage, QStringLiteral("03-%1").arg(cage), kCageUseActive);
}

inline void Dates_Enter(Form19& window, const QString& from, const QString& to)
{
    window.from_day->setText(from);
    window.to_day->setText(to);
}

inline void Register_Click(Form19& window)
{
    QTest::mouseClick(window.Command1, Qt::LeftButton);
}

inline bool Is_Red(const QWidget* box)
{
    return Box_Back_Color(box) == Ole_Color(kColorInputError);
}

// The entry area: cage, owner, pet, dates, memo and seq_no joined by "|".
inline QString Entry_Area(const Form19& window)
{
    QStringList texts;
    for (const QLineEdit* box : {window.gage_no, window.owner_tel1, window.owner_name, window.pet_name,
                                 window.from_day, window.to_day, window.notice, window.seq_no})
        texts.append(box->text());
    return texts.join(QLatin1Char('|'));
}

// A grid row's columns 1 to 7 joined by "|".
inline QString Grid_Row(const Form19& window, int row)
{
    QStringList texts;
    for (int col = 1; col <= 7; ++col)
        texts.append(window.Grid_DB->textMatrix(row, col));
    return texts.join(QLatin1Char('|'));
}

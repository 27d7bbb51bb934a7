#pragma once

#include "core/postal_db.h"
#include "core/print_settings.h"
#include "settings/options_values.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TabStrip;

inline constexpr int kOptionsPages = 5;
inline constexpr int kPrintSetupButtons = 7;

// The environment settings dialog: clinic information, file paths, backup
// weekday, caller-ID device and tax rate, stored on OK; the printer set-up of
// each print-setting entry and the postal-code databases present.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    TabStrip* tbsOptions = nullptr;
    std::array<QWidget*, kOptionsPages> Frame1{};

    // Page 1; hospital[2] is the multi-line box of the consultation hours.
    std::array<QWidget*, kHospitalBoxes> hospital{};

    // Page 2; environment_path[0], the database path, is kept without a box.
    std::array<QLineEdit*, kEnvironmentPaths> environment_path{};
    std::array<QPushButton*, kEnvironmentPaths> Command1{};  // "参照" of boxes 1 and 2
    QFileDialog* CommonDialog1 = nullptr;
    QComboBox* Combo1 = nullptr;  // backup weekday
    QGroupBox* USB = nullptr;
    QCheckBox* usb_use = nullptr;
    QComboBox* Combo2 = nullptr;  // caller-ID device

    // Page 3
    QLineEdit* tax_rate = nullptr;

    // Page 4
    QGroupBox* Frame3 = nullptr;
    std::array<QPushButton*, kPrintSetupButtons> Command2{};
    std::array<QLabel*, kPrintSetupButtons> Label13{};

    // Page 5
    std::array<QPlainTextEdit*, kPostalRegionCount> Text1{};
    QLineEdit* Text2 = nullptr;  // "利用可能"
    QLineEdit* Text3 = nullptr;  // "利用不可"

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Shows the page of the selected tab; the first page focuses the clinic name.
    void tbsOptions_Click();
    // Browses for the file of path box 1 (consent text) or 2 (logo).
    void Command1_Click(int index);
    // The printer set-up of print-setting entry index.
    void Command2_Click(int index);
    // Stores the settings and closes. A busy database is reported and the
    // dialog stays open with what was typed; other errors pass on.
    void cmdOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Page1_Build();
    void Page2_Build();
    void Page3_Build();
    void Page4_Build();
    void Page5_Build();
    void Form_Load();
    void Caller_Devices_Fill();
    void Next_Tab();
    OptionsValues Values_Shown() const;

    OptionsValues loaded_;  // the values kept without a box
};

// Opens the dialog over the parent and shows it modally through show (the
// opener's own modal routine, which runs its steps after the dialog); returns
// the dialog's result.
int Options_Open(QWidget* parent, const std::function<int(QDialog&)>& show);

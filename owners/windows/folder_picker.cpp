/*
 * Lets the user choose a folder and writes it into one of the opener's path boxes. Choosing a
 * drive moves the folder tree to its root; moving in the tree does not change the drive list. OK
 * reads the box number from the hidden index field, so the opener has to set it before then, and
 * the path boxes must outlive the dialog.
 */
#include "owners/windows/folder_picker.h"

#include "core/widgets/form_title.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>

namespace {

QStringList Drive_Roots()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Mount points that are not directories are left out, since the tree could not open them
        // as folders.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            roots.append(volume.rootPath());
    }
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

}  // namespace

Form7::Form7(QList<QLineEdit*> path_boxes, QWidget* parent)
    : QDialog(parent), path_boxes_(std::move(path_boxes))
{
    setObjectName(QStringLiteral("Form7"));
    setFixedSize(Twips_Size(4800, 4695));

    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(Twips_Rect(120, 120, 4455, 300));
    Drive1->setAccessibleName(QStringLiteral("ドライブ"));
    Drive1->addItems(Drive_Roots());

    folders_ = new QFileSystemModel(this);
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders_->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(Twips_Rect(120, 480, 4455, 3255));
    Dir1->setAccessibleName(QStringLiteral("フォルダ"));
    Dir1->setModel(folders_);
    Dir1->setHeaderHidden(true);
    // Column 0 is the name; the model's other columns, such as size and date, are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column)
        Dir1->hideColumn(column);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips_Rect(1920, 3855, 1275, 375));
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips_Rect(3300, 3855, 1275, 375));
    // The starting text "Text1" is no number, so OK writes nothing unless the opener has replaced
    // it.
    index = new QLineEdit(QStringLiteral("Text1"), this);
    index->setObjectName(QStringLiteral("index"));
    index->hide();

    // Form_Load
    Form_Title_Set(this);
    const QString current = QDir::currentPath();
    Drive1->setCurrentText(QStorageInfo(current).rootPath());
    Dir1_Path_Set(current);
    Center_On_Screen(this);

    // Connected after the starting values are set; otherwise selecting the drive above could
    // already run Drive1_Change.
    connect(Drive1, &QComboBox::currentTextChanged, this, &Form7::Drive1_Change);
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

QString Form7::Dir1_Path() const
{
    return folders_->filePath(Dir1->currentIndex());
}

void Form7::Dir1_Path_Set(const QString& path)
{
    // A path the model does not find gives an invalid index, which clears the selection; Dir1_Path
    // then returns an empty text.
    const QModelIndex folder = folders_->index(path);
    Dir1->setCurrentIndex(folder);
    Dir1->scrollTo(folder);
}

void Form7::Drive1_Change()
{
    Dir1_Path_Set(Drive1->currentText());
}

void Form7::Command1_Click()
{
    bool number = false;
    const int n = index->text().toInt(&number);
    // A text that is no number, or a number outside the list, writes nothing, yet the dialog still
    // closes as accepted.
    if (number && n >= 0 && n < path_boxes_.size())
        path_boxes_[n]->setText(Dir1_Path());
    accept();
}

#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

// The folder picker: a drive (mounted volume) list over a folder list. "OK"
// writes the folder shown into the path box whose number the opener put into
// the hidden box `index`; "Cancel" writes nothing. The opener hands over its
// path boxes, numbered from 0.
class Form7 : public QDialog {
    Q_OBJECT
public:
    explicit Form7(QList<QLineEdit*> path_boxes, QWidget* parent = nullptr);

    QComboBox* Drive1 = nullptr;
    QTreeView* Dir1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLineEdit* index = nullptr;

    // The folder that Dir1 shows.
    QString Dir1_Path() const;
    void Dir1_Path_Set(const QString& path);

private:
    void Drive1_Change();
    void Command1_Click();

    QFileSystemModel* folders_ = nullptr;
    QList<QLineEdit*> path_boxes_;
};

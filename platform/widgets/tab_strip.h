#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

// A tab strip whose tabs wrap into as many rows as its width needs, over a
// framed page area; the row of the selected tab lies next to the pages. It
// shows no pages itself: its owner shows the page of the selected tab.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Adds a tab at the end; the first tab added is selected.
    int addTab(const QString& caption, const QString& tool_tip);
    int count() const { return static_cast<int>(tabs_.size()); }
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);

    QString tabText(int index) const;
    QString tabToolTip(int index) const;
    // The place of the tab in the strip, to click it.
    QRect tabRect(int index) const;
    // The row a tab stands in now, 0 the one farthest from the pages.
    int tabRow(int index) const;
    // The top of the page area in the strip.
    int pageTop() const;

signals:
    // A tab was selected, by the user or by setCurrentIndex.
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Tab {
        QString caption;
        QString tool_tip;
        int row = 0;
        int place = 0;  // in its row
    };

    // Spreads the tabs over rows that fit the width, each row a tab bar.
    void Rows_Build();
    // Marks the selected tab in its row, none in the others, and puts its row
    // next to the pages.
    void Rows_Show();
    void Row_Clicked(int row, int place);

    QList<Tab> tabs_;
    QList<QTabBar*> rows_;
    int current_ = -1;
};

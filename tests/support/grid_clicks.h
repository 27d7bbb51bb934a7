/*
 * Turns FlexGrid row and column numbers into viewport points and sends mouse events there, for
 * data cells and for column headings. The events go to the viewport, the child widget on which
 * Qt's item views receive the mouse, not to the view itself.
 */
#pragma once

#include "core/widgets/flex_grid.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <QTest>

// Driving a FlexGrid in window tests as the user does.

// The centre of a data cell in the grid's view (scrolled into view first).
inline QPoint Cell_Point(const FlexGrid& grid, int row, int col)
{
    auto* view = static_cast<QTableView*>(grid.view());
    // Grid rows count the fixed rows and model rows do not: with one fixed row, grid row 1 is
    // model row 0.
    const QModelIndex index = view->model()->index(row - grid.fixedRows(), col);
    view->scrollTo(index);
    return view->visualRect(index).center();
}

inline void Cell_Click(FlexGrid& grid, int row, int col, Qt::KeyboardModifiers keys = {},
                       Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(grid.view()->viewport(), button, keys, Cell_Point(grid, row, col));
}

inline void Cell_Double_Click(FlexGrid& grid, int row, int col)
{
    // The plain click lets single-click handlers run first; the point is then worked out again in
    // case they scrolled the view.
    Cell_Click(grid, row, col);
    QTest::mouseDClick(grid.view()->viewport(), Qt::LeftButton, {}, Cell_Point(grid, row, col));
}

inline QPoint Heading_Point(const FlexGrid& grid, int col)
{
    QHeaderView* heading = static_cast<QTableView*>(grid.view())->horizontalHeader();
    // The point is 5 pixels into the section at half the heading's height. Nothing is scrolled
    // here, so the column must already be in view.
    return {heading->sectionViewportPosition(col) + 5, heading->height() / 2};
}

inline void Heading_Click(const FlexGrid& grid, int col, Qt::MouseButton button = Qt::LeftButton)
{
    QHeaderView* heading = static_cast<QTableView*>(grid.view())->horizontalHeader();
    QTest::mouseClick(heading->viewport(), button, {}, Heading_Point(grid, col));
}

inline void Heading_Double_Click(const FlexGrid& grid, int col)
{
    QHeaderView* heading = static_cast<QTableView*>(grid.view())->horizontalHeader();
    QTest::mouseDClick(heading->viewport(), Qt::LeftButton, {}, Heading_Point(grid, col));
}

// The texts of a column from row 1 down.
inline QStringList Column_Texts(const FlexGrid& grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid.rows(); ++row)
        texts.append(grid.textMatrix(row, col));
    return texts;
}

// The cell texts of the chooser's 16 x 16 grid. The cells are program state, written by the
// chooser's activation; the model's row r, column c is the grid's cell (column c, row r).
#pragma once

#include "model/chooser_model.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>

namespace innerview {

class ComGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;

private:
    std::array<QString, kGridSize * kGridSize> m_cells;
};

}  // namespace innerview

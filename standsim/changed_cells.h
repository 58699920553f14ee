#pragma once
// The cells a grid's model has changed since it last announced them, as the one rectangle that
// holds them all, and the announcer that tells the model's views of them once a frame: a free
// run changes a grid many times a frame (a marker after every instruction, a RAM cell with every
// write), and each view repaints it once.
//
//   ChangedCellsAnnouncer m_announcer{*this};   // a member of the table model
//   m_announcer.add(column, row);               // with every changed cell
//   // at the end of the frame: dataChanged(top left, bottom right) for all of them
//
// The cells themselves are always current; only the views hear of them later.

#include "frame_timer.h"

#include <optional>

class QAbstractItemModel;

namespace standsim {

class ChangedCells {
public:
    struct Range {
        int top, left, bottom, right;
    };

    void add(int column, int row);
    // The rectangle of the cells added since the last take, or none; none is left pending.
    std::optional<Range> take();
    // Forgets the pending cells, for a reset that shows every cell anew.
    void clear() { m_bottom = m_top - 1; }

private:
    int m_top = 0, m_bottom = -1, m_left = 0, m_right = -1;  // none while bottom < top
};

class ChangedCellsAnnouncer {
public:
    explicit ChangedCellsAnnouncer(QAbstractItemModel& model);

    // The cell's text has changed: the model announces it with the next frame.
    void add(int column, int row);
    // Forgets the pending cells, for a model reset that shows every cell anew.
    void clear();

private:
    void announce();

    QAbstractItemModel& m_model;
    ChangedCells m_changed;
    FrameTimer m_frame;
};

}  // namespace standsim

#pragma once
// The cells a grid's model has changed since it last announced them, as the one rectangle that
// holds them all: a free run changes a grid many times a frame, and the view repaints it once.
//
//   m_changed.add(column, row);                        // with every changed cell
//   if (const auto r = m_changed.take())               // once a frame
//       Q_EMIT dataChanged(index(r->top, r->left), index(r->bottom, r->right));

#include <optional>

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

}  // namespace standsim

#pragma once

#include "engine/ui/Widget.h"

namespace tarnwick::engine {

/// Places the active children of its object, in their order, in place of their anchors.
class Layout : public Content {
public:
    void Fields(core::FieldTable& fields) override;

    float PreferredWidth(std::optional<float> height) const final;
    float PreferredHeight(float width) const final;
    void Arrange(const Rect& area) const;

    /// Whether a layout on its parent places this child.
    static bool Places(const RectTransform& child);

protected:
    using Items = std::vector<RectTransform*>;

    /// All three work inside the padding, and are given at least one item.
    virtual float WidthOf(const Items& items) const = 0;
    virtual float HeightOf(const Items& items, float width) const = 0;
    virtual void Place(const Items& items, const Rect& room) const = 0;

    Vec2 spacing{0};
    Alignment align;

private:
    Items GatherItems() const;

    Insets padding;
};

/// What rows and columns share: children along one axis, which grow into spare room or, if they can, shrink.
class LineLayout : public Layout {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    explicit LineLayout(int mainAxis) : axis(mainAxis) {}

    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Place(const Items& items, const Rect& room) const override;

private:
    using Lengths = std::vector<float>;

    static Lengths PreferredWidths(const Items& items);
    static Lengths PreferredHeights(const Items& items, const Lengths& widths);
    float Span(const Lengths& lengths, int along) const;
    Lengths Fitted(const Items& items, Lengths lengths, int along, float room) const;
    void Share(const Items& items, Lengths& lengths, float room) const;

    int axis;
    bool fill = false;
};

/// Children from left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Children from the top down.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in cells of one size, row by row.
class GridLayout : public Layout {
public:
    void Fields(core::FieldTable& fields) override;

protected:
    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Place(const Items& items, const Rect& room) const override;

private:
    int ColumnsIn(float width) const;
    float Span(int cells, int axis) const;

    Vec2 cell{100};
    /// Zero is as many as fit.
    int columns = 0;
};

} // namespace tarnwick::engine

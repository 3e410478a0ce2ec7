#pragma once
// What the shared entry widgets need of the program's panels, which are made after them:
// the area widget a type's step caption and frame, the skylight angles and the rectangles
// it adds (IAreaPanels); the perimeter widget a new layout of the panel in view
// (IPerimeterPanels). Start-up installs the program's own in each widget once
// (CArea::Install, CPerimeter::Install); until then a widget asks the named null, which
// has no panels.

#include <QString>

class CItem;
namespace plat {
class Container;
}

class IAreaPanels {
public:
    virtual ~IAreaPanels() = default;
    // The step-1 caption of a type's panel ("" for a type without area).
    virtual QString sAreaCaption(int aiType) const = 0;
    // The panel frame of a type (made on its first asking), where the widget moves when
    // prepared (null: stays put).
    virtual plat::Container* pTypeFrame(int aiType) = 0;
    // Refills the skylight panel's angle list for a direction, keeping its remembered
    // choice (saved before, selected again after).
    virtual void RefillSkylightAngles(int aiDir) = 0;
    // Told of every rectangle the plus button adds, before the area grows: its two
    // dimensions in feet (inches as twelfths), as typed.
    virtual void RectangleAdded(float afDim1, float afDim2) = 0;
};

class IPerimeterPanels {
public:
    virtual ~IPerimeterPanels() = default;
    // Lays the panel of the item out again (the item's DrawFrame).
    virtual void RedrawPanel(CItem& arItem) = 0;
};

// The program's panels as both widgets see them, and the program's own entry widgets.
class IEntryPanels : public IAreaPanels, public IPerimeterPanels {
public:
    // Draws the program's own entry widgets once, before the shared ones are drawn, so
    // that their controls exist, then hides them until a panel shows them.
    virtual void DrawOwnWidgets() = 0;
};

// No panels: no caption, no frame to move to, nothing refilled or told, nothing laid out
// again, no widget of the program's own.
class CNoEntryPanels : public IEntryPanels {
public:
    // The one shared null.
    static CNoEntryPanels& rShared() {
        static CNoEntryPanels sNull;
        return sNull;
    }
    QString sAreaCaption(int) const override { return QString(); }
    plat::Container* pTypeFrame(int) override { return nullptr; }
    void RefillSkylightAngles(int) override {}
    void RectangleAdded(float, float) override {}
    void RedrawPanel(CItem&) override {}
    void DrawOwnWidgets() override {}
};

#pragma once
// What a user can read of a panel: the shown controls of a container (a panel frame, and
// each frame or picture box inside it, in turn) neither cover one another nor reach out of
// their container, where they would be cut with no way to scroll to the rest. Geometry is
// the widgets' own, so the check runs offscreen and on a real display alike.

#include "platform/widgets/Container.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Screen.h"

#include <functional>
#include <QApplication>

#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

namespace layoutchecks {

// A control named for a failure: its kind, name and, for a label, its caption.
inline std::string sNamed(const plat::Control& arCtl) {
    std::string s = arCtl.Widget()->metaObject()->className();
    s += " " + arCtl.Name().toStdString();
    if (const auto* pLabel = dynamic_cast<const plat::Label*>(&arCtl))
        s += " \"" + pLabel->Caption().left(40).toStdString() + "\"";
    return s;
}

// A label that shows nothing (no text, no border, no background of its own): the area
// over a control that gives it a hover text, or the place of a text not shown now.
inline bool bShowsNothing(const plat::Control& arCtl) {
    const auto* pLabel = dynamic_cast<const plat::Label*>(&arCtl);
    return pLabel && pLabel->Caption().trimmed().isEmpty() &&
           pLabel->BorderStyle() == plat::vbBSNone && pLabel->BackStyle() == plat::vbTransparent;
}

// A label without text: the box other controls stand on (a panel's right-hand block).
inline bool bBackdrop(const plat::Control& arCtl) {
    const auto* pLabel = dynamic_cast<const plat::Label*>(&arCtl);
    return pLabel && pLabel->Caption().trimmed().isEmpty();
}

// Two value boxes stacked in one column so that they share their borders (a few pixels
// of frame), no text covered.
inline bool bStackedBoxes(const plat::Control& arA, const plat::Control& arB) {
    const QRect a = arA.Widget()->geometry();
    const QRect b = arB.Widget()->geometry();
    return dynamic_cast<const plat::Label*>(&arA) && dynamic_cast<const plat::Label*>(&arB) &&
           a.left() == b.left() && a.width() == b.width() && a.intersected(b).height() <= 4;
}

// Every fault found in the container and the containers shown inside it, one line each.
inline std::vector<std::string> Faults(const plat::Container& arContainer) {
    std::vector<std::string> out;
    const QWidget* pClient = arContainer.ClientWidget();
    if (!pClient)
        return out;
    std::vector<const plat::Control*> shown;
    for (const plat::Control* p : arContainer.Children()) {
        if (p && p->Visible() && p->Widget() && p->Widget()->parentWidget() == pClient &&
            p->Widget()->width() > 0 && p->Widget()->height() > 0 && !bShowsNothing(*p))
            shown.push_back(p);
    }
    const QRect inside(QPoint(0, 0), pClient->size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const QRect a = shown[i]->Widget()->geometry();
        if (!inside.contains(a))
            out.push_back(sNamed(*shown[i]) + " reaches out of " +
                          arContainer.ContainerName().toStdString() + ": " +
                          std::to_string(a.left()) + "," + std::to_string(a.top()) + " to " +
                          std::to_string(a.right()) + "," + std::to_string(a.bottom()) + " in " +
                          std::to_string(inside.width()) + "x" + std::to_string(inside.height()));
        for (size_t j = i + 1; j < shown.size(); ++j) {
            // A label without text is a backdrop the others stand on.
            if (bBackdrop(*shown[i]) || bBackdrop(*shown[j]) || bStackedBoxes(*shown[i], *shown[j]))
                continue;
            const QRect b = shown[j]->Widget()->geometry();
            if (a.intersects(b))
                out.push_back(sNamed(*shown[i]) + " and " + sNamed(*shown[j]) + " overlap by " +
                              std::to_string(a.intersected(b).width()) + "x" +
                              std::to_string(a.intersected(b).height()) + " pixels");
        }
        if (const auto* pInner = dynamic_cast<const plat::Container*>(shown[i])) {
            const std::vector<std::string> inner = Faults(*pInner);
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

// Runs arCheck (told which size it is at) with the window at the sizes a user meets: a
// 1600 x 1000 window, the smallest a 1600 x 1000 screen gives it un-maximised, and a
// 640 x 480 ("Low") screen, where the panels take their narrow layouts.
inline void AtEveryWindowSize(plat::Form& arWindow,
                              const std::function<void(const char*)>& arCheck) {
    arWindow.SetWindowState(plat::vbNormal);
    arWindow.Move(0, 0, 24000, 15000);
    QApplication::processEvents(); // the window takes its new size
    arCheck("large");
    arWindow.Move(0, 0, 9600, 7470);
    QApplication::processEvents();
    arCheck("smallest");
    plat::ScreenOverride low(15, 640, 480);
    arWindow.Move(0, 0, 9600, 7200);
    QApplication::processEvents();
    arCheck("low screen");
}

} // namespace layoutchecks

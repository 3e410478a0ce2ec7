#pragma once
// Whether everything a running program offers the user reaches a handler: every panel of
// the program built, each control whose event has a rule of the program's (marked by its
// panel builder) and every panel button must find a handler of its tag in the
// controller's table; every menu item's command and the commands of the bars under the
// tree that the program has must be registered. Each check answers what it found missing,
// one line each ("cmb MiscQuantity: ComboLeave", "menu mnuAbout: About").

#include "app/CProgram.h"
#include "model/CAppWide.h"
#include "model/CItem.h"
#include "model/Edition.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/TextBox.h"
#include "ui/CCommandTarget.h"
#include "ui/frmMain.h"
#include "ui/IItemScreen.h"
#include "ui/PanelHandlers.h"

#include <initializer_list>
#include <QStringList>

namespace handlercheck {

inline QString sEventName(PanelEvent aEvent) {
    switch (aEvent) {
    case PanelEvent::BoxChange:
        return QStringLiteral("BoxChange");
    case PanelEvent::WidgetChange:
        return QStringLiteral("WidgetChange");
    case PanelEvent::WidgetLeave:
        return QStringLiteral("WidgetLeave");
    case PanelEvent::ComboLeave:
        return QStringLiteral("ComboLeave");
    case PanelEvent::Click:
        return QStringLiteral("Click");
    case PanelEvent::DblClick:
        return QStringLiteral("DblClick");
    }
    return QString();
}

// Lays out every type's panel of the program, as its first showing does.
inline void BuildEveryPanel(CProgram& arProgram, IItemScreen& arScreen) {
    const Edition& e = arProgram.rModel().rEdition();
    for (int iType = e.iFirstType; iType <= e.iLastType; ++iType)
        if (const std::shared_ptr<CItem> rTemplate =
                arProgram.rModel().rAppWide().rDefaultObj(iType))
            arScreen.DrawFrame(*rTemplate);
}

// The rules of the array's elements (its design element aside) without a handler; with
// abEveryClick each element is a button, whose click always needs one.
template <class T>
void AddMissing(const plat::ControlArray<T>& arArray, const PanelHandlers& arHandlers,
                std::initializer_list<PanelEvent> aEvents, bool abEveryClick,
                QStringList& arMissing) {
    for (const auto& pElement : arArray) {
        const T& ctl = *pElement;
        if (&ctl == &arArray.Design())
            continue;
        for (const PanelEvent ev : aEvents) {
            const bool bRule = bNeedsHandler(ctl, ev) || (abEveryClick && ev == PanelEvent::Click);
            if (bRule && !arHandlers.bHas(ev, ctl.Tag()))
                arMissing << ctl.Name() + QStringLiteral(" ") + ctl.Tag() + QStringLiteral(": ") +
                                 sEventName(ev);
        }
    }
}

// The panel rules of the built panels (and the entry widgets) without a handler.
inline QStringList MissingPanelHandlers(frmMain& arMain, const PanelHandlers& arHandlers) {
    QStringList missing;
    AddMissing(arMain.txt3DRt(), arHandlers, {PanelEvent::BoxChange}, false, missing);
    AddMissing(arMain.txtB(), arHandlers, {PanelEvent::WidgetChange, PanelEvent::WidgetLeave},
               false, missing);
    AddMissing(arMain.cmb(), arHandlers, {PanelEvent::ComboLeave}, false, missing);
    AddMissing(arMain.cmdA(), arHandlers, {PanelEvent::Click}, true, missing);
    AddMissing(arMain.lblPlain(), arHandlers, {PanelEvent::DblClick}, false, missing);
    return missing;
}

// The commands of the program's menus and bars that have no handler, and the menu items
// the window lacks.
inline QStringList MissingCommands(frmMain& arMain, const Edition& arEdition) {
    QStringList missing;
    const CCommandTarget& commands = arMain.rCommands();
    for (const EditionMenuItem& item : arEdition.aMenus) {
        if (!item.sCommand.isEmpty() && !commands.bHas(item.sCommand))
            missing << QStringLiteral("menu ") + item.sName + QStringLiteral(": ") + item.sCommand;
        if (!arMain.pMenuItem(item.sName, item.iIndex))
            missing << QStringLiteral("menu ") + item.sName + QStringLiteral(": no item ") +
                           QString::number(item.iIndex);
    }
    if (arEdition.bTreeExpanderBar && !commands.bHas(QStringLiteral("TreeExpand")))
        missing << QStringLiteral("bar: TreeExpand");
    if (arEdition.bRoomMoverBar && !commands.bHas(QStringLiteral("Move")))
        missing << QStringLiteral("bar: Move");
    return missing;
}

} // namespace handlercheck

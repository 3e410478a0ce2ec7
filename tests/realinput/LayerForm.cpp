/*
 * Design builds the test window in a fixed order, placing each control in twips and watching it in
 * the shared log under its name. The order matters in two ways. Overlapping labels are added after
 * the controls they cover. txtNum's key filter is assigned before the log wraps it, so the filter
 * still runs behind the log entry.
 */
#include "LayerForm.h"

namespace realinput {

void LayerForm::Design() {
    txtA = &Add(std::make_unique<plat::TextBox>("txtA"));
    txtA->Move(120, 120, 1800, 285);
    mLog.Watch(*txtA, "txtA");

    txtNum = &Add(std::make_unique<plat::TextBox>("txtNum"));
    txtNum->Move(120, 480, 1800, 285);
    // Backspace (8) and the digits pass unchanged; any other key is set to 0, e.g. "a" (97)
    // becomes 0.
    txtNum->Events().KeyPress = [](int, int& aiKey) {
        if (aiKey != 8 && (aiKey < '0' || aiKey > '9'))
            aiKey = 0;
    };
    mLog.Watch(*txtNum, "txtNum");

    lstA = &Add(std::make_unique<plat::ListBox>("lstA"));
    for (const char* text : {"North", "East", "South", "West"})
        lstA->AddItem(text);
    lstA->Move(120, 840, 1800, 1200);
    mLog.Watch(*lstA, "lstA");
    // A transparent hover label over the list's middle rows, added after it.
    lblHover = &Add(std::make_unique<plat::Label>("lblHover"));
    lblHover->SetBackStyle(plat::vbTransparent);
    // Spanning 960 to 1260 vertically, the label lies inside the list's 840 to 2040 band, so it
    // covers the list's middle rows.
    lblHover->Move(240, 960, 1500, 300);
    mLog.Watch(*lblHover, "lblHover");

    cmbList = &Add(std::make_unique<plat::ComboBox>("cmbList", plat::vbComboDropdownList));
    for (const char* text : {"Wood frame", "Brick", "Block"})
        cmbList->AddItem(text);
    // Index 0 selects "Wood frame".
    cmbList->SetListIndex(0);
    cmbList->Move(2100, 120, 1800, 315);
    mLog.Watch(*cmbList, "cmbList");

    cmbEdit = &Add(std::make_unique<plat::ComboBox>("cmbEdit", plat::vbComboDropdown));
    for (const char* text : {"100", "150", "200"})
        cmbEdit->AddItem(text);
    // "150" matches the second entry of the list.
    cmbEdit->SetText("150");
    cmbEdit->Move(2100, 480, 1800, 315);
    mLog.Watch(*cmbEdit, "cmbEdit");

    tabs = &Add(std::make_unique<plat::TabStrip>("tabs"));
    for (const char* text : {"Walls", "Windows", "Doors"})
        tabs->Add(0, QString(), text);
    tabs->Move(4100, 120, 4500, 1500);
    mLog.Watch(*tabs, "tabs");

    auto& frame = Add(std::make_unique<plat::Frame>("fraSort"));
    frame.SetCaption("Sort by");
    frame.Move(2100, 900, 1800, 1140);
    auto design = std::make_unique<plat::OptionButton>("optSort");
    design->SetContainer(&frame);
    optSort = &AddArray(std::move(design));
    for (int i = 0; i < 3; ++i) {
        // Element 0 is the design instance and elements 1 and 2 are loaded; the captions go Name,
        // Street, Date with tops 240, 520 and 800.
        plat::OptionButton& option = i == 0 ? optSort->Design() : optSort->Load();
        option.SetCaption(QStringList{"Name", "Street", "Date"}[i]);
        option.Move(150, 240 + i * 280, 1500, 255);
        option.SetVisible(true);
    }
    // The third option, "Date", starts selected.
    optSort->Item(2).SetValue(true);
    // Watching the design element logs each element's entry with its index, e.g.
    // "optSort(2).Click".
    mLog.Watch(optSort->Design(), "optSort");

    tvw = &Add(std::make_unique<plat::TreeView>("tvw"));
    plat::TreeNodes& nodes = tvw->Nodes();
    // An empty parent key makes k1 the root. k2 and k4 hang under k1 and k3 under k2; only k1 is
    // expanded, so "Wall" stays hidden until "Room" is expanded.
    nodes.Add(QString(), plat::tvwChild, "k1", "Job");
    nodes.Add("k1", plat::tvwChild, "k2", "Room");
    nodes.Add("k2", plat::tvwChild, "k3", "Wall");
    nodes.Add("k1", plat::tvwChild, "k4", "Window");
    nodes.Item("k1").SetExpanded(true);
    tvw->Move(4100, 1800, 2400, 1800);
    mLog.Watch(*tvw, "tvw");
    // The tree gets both the general control events and the node events, so one click can log both
    // kinds.
    mLog.WatchTree(*tvw, "tvw");

    picA = &Add(std::make_unique<plat::PictureBox>("picA"));
    picA->SetBackColor(plat::vbWhite);
    picA->Move(120, 2200, 1800, 900);
    mLog.Watch(*picA, "picA");

    lblOver = &Add(std::make_unique<plat::Label>("lblOver"));
    lblOver->SetCaption("Label over the picture");
    lblOver->SetBackColor(0x00C0FFFF);
    // At 600 to 2400 across and 2500 to 2900 down, the label overlaps picA's 120 to 1920 by 2200
    // to 3100 area.
    lblOver->Move(600, 2500, 1800, 400);
    mLog.Watch(*lblOver, "lblOver");

    lblClick = &Add(std::make_unique<plat::Label>("lblClick"));
    lblClick->SetCaption("Double-click me");
    lblClick->SetBorderStyle(plat::vbFixedSingle);
    lblClick->Move(2100, 2200, 1800, 254);
    mLog.Watch(*lblClick, "lblClick");
    // MouseDown and MouseUp entries with the button number join this label's click entries.
    mLog.WatchMouse(*lblClick, "lblClick");

    hsb = &Add(std::make_unique<plat::ScrollBar>("hsb", plat::vbHorizontal));
    // With a range of up to 100, arrow steps move by 1 and page steps by 10.
    hsb->SetMax(100);
    hsb->SetSmallChange(1);
    hsb->SetLargeChange(10);
    hsb->Move(120, 3300, 3000, 255);
    mLog.Watch(*hsb, "hsb");

    cmdOK = &Add(std::make_unique<plat::CommandButton>("cmdOK"));
    cmdOK->SetCaption("OK");
    cmdOK->SetDefault(true);
    cmdOK->Move(6600, 4800, 1005, 360);
    mLog.Watch(*cmdOK, "cmdOK");

    cmdCancel = &Add(std::make_unique<plat::CommandButton>("cmdCancel"));
    cmdCancel->SetCaption("Cancel");
    cmdCancel->SetCancel(true);
    cmdCancel->Move(7800, 4800, 1005, 360);
    mLog.Watch(*cmdCancel, "cmdCancel");
}

} // namespace realinput

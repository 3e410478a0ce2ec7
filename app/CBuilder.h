#pragma once
// Turns the design-time main window into the working screen, once, at start-up: the
// hidden ownership tree, the layout of the fixed parts, the tab captions, the defaults
// file, one item button per component type (in tree order, element index = type code),
// the three button bars, the panels marked for layout and the first screen. The first
// screen is shown again by Start New Job and after the job itself is deleted.

#include <cstdint>
#include <QString>

class CDataMgr;
class IResultsFrame;
class CModel;
class CRunTimeUI;
class frmMain;

class CBuilder {
public:
    // arResults: the results frame, made by SetLayout once the Results tab exists.
    CBuilder(frmMain& arMain, CRunTimeUI& arRunTimeUI, CModel& arModel, CDataMgr& arDataMgr,
             IResultsFrame& arResults);

    void BuildStartup();
    // The initial layout of the tool bar, tab strip, splitter and tree column.
    void SetLayout();
    // Every item button disabled, not underlined, untagged; the Job button enabled and
    // pressed (which binds the screen to the Job template).
    void SetFirstScreen();

    void LoadItemButtons();
    void BuildTreeHid();
    void MarkDefaultsForRedraw();
    void SetTabCaptions();
    // The text followed by as many blanks as make it about the width in the main
    // window's font; a text already wider comes back unchanged.
    QString sPadToWidth(const QString& asText, int32_t alWidth) const;

private:
    frmMain& mrMain;
    CRunTimeUI& mrRunTimeUI;
    CModel& mrModel;
    CDataMgr& mrDataMgr;
    IResultsFrame& mrResults;
};

#pragma once
// Everything that differs between the residential and the commercial program as plain
// data. Each program's main builds one and hands it down; shared code reads it and never
// asks which program it is in.

#include "model/ChangeAllRule.h"

#include <cstdint>
#include <optional>
#include <QString>
#include <utility>
#include <vector>

// The type codes of one program. A type the program does not have is -1.
struct EditionTypeCodes {
    int iCeiling = -1;
    int iDesign = -1;
    int iDoor = -1;
    int iDuct = -1;
    int iFireplace = -1;
    int iFloor = -1;
    int iGlassdoor = -1;
    int iInfilt = -1;
    int iJob = -1;
    int iLights = -1;
    int iMisc = -1;
    int iPartition = -1;
    int iPeople = -1;
    int iRoom = -1;
    int iSkylight = -1;
    int iTime = -1;
    int iWall = -1;
    int iWindow = -1;
    int iZone = -1;
};

// How the area widget is set up for a type's panel: whether the panel shows it, its
// dimension captions and its compass.
struct EditionAreaWidget {
    enum class Compass {
        Hidden,        // not shown (its enabled state stays as it was)
        Disabled,      // shown, not to be clicked (an opening faces the way of its wall)
        Enabled,       // shown and clickable
        EnabledRedrawn // shown and clickable, redrawn for the direction at once
    };
    bool bShown = false;       // false: the widget is hidden and nothing else changes
    bool bLengthWidth = false; // length x width; otherwise length x height
    Compass compass = Compass::Hidden;
    // The compass's centre (horizontal) is a direction the component can face; a new
    // direction refills the panel's angles. Otherwise a click on the centre is ignored.
    bool bFacesUp = false;
};

// One row of the per-type tables: what the program knows about a kind of component.
struct EditionTypeRow {
    QString sItemButtonCaption;
    bool bSingle = false;     // at most one such component under its parent
    int16_t iSPropsCount = 0; // sizes of the four value arrays (texts, whole numbers,
    int16_t iIPropsCount = 0; // decimals, computed loads) before the minimum slots
    int16_t iFValCount = 0;
    int16_t iLValCount = 0;
    int16_t iChildOrder = 0; // position among the children of one parent node
    bool bHasArea = false;   // the components carry an area record
    bool bMoves = false;     // the program's mover moves it up and down the tree
    // The lowest level of the tree expander (0 to 3) at which its nodes are open.
    int16_t iExpanderLevel = 3;
    // The type owns others in the ownership tree: its node shows whether it is open or
    // closed and has children; every other type's node is a leaf.
    bool bOwnsOthers = false;
    // A single type that is single under each component of this owner type (-1: single
    // in the whole job): its item button is done while such an owner selected has one.
    int iSingleUnder = -1;
    // The panel's rows stand closer together while the main window is lower than this
    // (twips); 0: never.
    int iSmallGapBelowHeight = 0;
    // When set, the name the type's template takes again each time it follows a
    // component (CItemRules); otherwise the template keeps its own name.
    QString sTemplateName{};
    // The whole-number slot (iProps) that holds a component's direction (1 to 9, the
    // compass's keys); -1: the type has no direction (CItemRules, CItem::sDir).
    int16_t iDirectionSlot = -1;
    // Rotating the building turns the component's direction and the compass word that
    // starts its name.
    bool bTurnsWithBuilding = false;
};

// One node of the hidden ownership tree: which type may own which.
struct EditionOwnedType {
    QString sKey;      // the type's key word
    QString sText;     // the node's caption
    int iType = -1;    // the type code (the node's tag)
    QString sOwnerKey; // the owner's key; "" for the root
};

// A type's built-in template: what a new defaults file holds for it. Texts not given
// are not written (zero bytes); whole-number slots not given are zero.
struct EditionTemplate {
    int iType = -1;
    QString sName;                               // the first text
    std::optional<QString> sText1;               // the second text, when set
    std::vector<std::pair<int, int32_t>> aProps; // whole-number slot and value
};

// One item of the main window's menus, in the order the items are made. Items that
// share a name form a menu array: one command for all, told the item's index.
struct EditionMenuItem {
    QString sName;
    QString sCaption;      // "&" marks the access key; "-" makes a separator line
    QString sParent;       // the name of the item whose submenu holds it; "" for the menu bar
    int iIndex = -1;       // the index in a menu array; -1 for a single item
    bool bChecked = false; // the check mark when the window is made
    QString sCommand;      // the command a click runs; "" for none (an item that opens a submenu)
    int iArg = 0;          // the number handed to the command (a menu array hands the index)
};

// Where a program's settings and job list differ: whether "SPrinter" (written by every
// program) is read back at start-up, and where the job list stands. Values one program
// keeps beyond the shared ones ("H0" to "H4", "ST", "SPrinter" as written, "jobdir",
// "FT", "pdfdir") are installed by its kit (CSettings::Keep).
struct EditionSettingsProfile {
    bool bRestorePrinterChoice = false; // "SPrinter" read back at start-up
    // The job list's top left corner in percent of the screen's width and height, snapped
    // down to whole pixels, unless the program has it centred (IProgramSteps::bJobListCentred).
    int iJobListLeftPercent = 10;
    int iJobListTopPercent = 15;
};

struct Edition {
    QString sProgramName;         // title of the message boxes and the job list
    QString sAppName;             // settings application name
    QString sSignature;           // first 12 bytes of the job and defaults files
    QString sExtension;           // job file extension, with its dot
    QString sDefaultsFile;        // defaults file, relative to the job folder
    QString sDefaultJobFolder;    // default job folder, relative to the home folder
    QString sDefaultReportFolder; // default report folder, relative to the home folder
    QString sManualFile;          // the manual beside the program
    QString sMainCaption;         // the main window's caption, with the full version
    int iVersionMajor = 0;        // the program's version number, in three parts
    int iVersionMinor = 0;
    int iVersionRevision = 0;
    QString sMakerName;         // the maker's name, the default text of a link label
    QString sMakerURL;          // the maker's web site, the default address of a link label
    QString sHelpSiteURL;       // the help site (FAQ)
    QString sVideoURL;          // the table of contents of the instructional videos
    QString sReaderURL;         // the download page of the PDF reader
    QString sContactLines;      // the maker's town, country and telephone, lines joined by CR LF
    QString sDisclaimer;        // the About window's disclaimer
    int iJobButton = -1;        // the item button pressed on the first screen
    QString sReportCaption;     // caption of the report preview window
    QString sReportProgramLine; // the program's name in every report's footer
    QString sJobListCaption;    // the job list window's caption
    QString sReportMakerLine;   // the maker's line beside it

    // The other program's signature and name: a file that starts with that signature
    // belongs to the other program, which the user is told; the file is left alone.
    QString sOtherSignature;
    QString sOtherProgramName;
    // The main window's fixed layout: the splitter's first position (twips), and which of
    // the bars under the tree exist (a missing bar is never filled, placed or enabled).
    int iSplitterLeft = 2460;
    bool bTreeExpanderBar = false;
    bool bRoomMoverBar = false;
    // The tree shows the node last clicked or added in bold; without it no node is marked.
    bool bBoldClickedNode = false;
    // The main window's menus, parents before their items.
    std::vector<EditionMenuItem> aMenus;

    int iFirstType = 0; // lowest type code
    int iLastType = 0;  // highest type code
    EditionTypeCodes codes;
    std::vector<QString> asTypeKeys; // key word per type code, index = code
    // The per-type table rows, index = type code; their count is the size of every
    // per-type table (entries that belong to no type stay empty).
    std::vector<EditionTypeRow> aTypeRows;
    // The hidden ownership tree, in the order its nodes are added.
    std::vector<EditionOwnedType> aOwnershipTree;
    // The tree and item-button order: position -> type code.
    std::vector<int> aiTypeOrder;
    // The built-in templates of the defaults file, one per type (the Job's gives only
    // its name); a type without one gets a template with no name and zero values.
    std::vector<EditionTemplate> aBuiltInTemplates;
    // The area widget of each type's panel, index = type code; a code without an entry
    // has no widget.
    std::vector<EditionAreaWidget> aAreaWidgets;
    // Whether the area widget carries its own step label above its picture; without one
    // each panel captions the widget with a step label of its own.
    bool bAreaStepLabel = true;
    // The names of the load categories of the results table, in row order.
    std::vector<QString> asResultNames;
    // Change All, per type: a type without a rule has none. The rules alone say which
    // types offer it (while two or more exist).
    std::vector<ChangeAllRule> aChangeAll;
    // The settings the program keeps and where its job list stands.
    EditionSettingsProfile settings;

    // The key word of a type code, "" for a code outside the program's types.
    QString TypeToKey(int aiType) const;
    // The area widget of a type's panel; none for a code without an entry.
    EditionAreaWidget AreaWidget(int aiType) const;
    // Gives a type's panel the area widget: length x width or length x height, compass.
    void ShowAreaWidget(int aiType, bool abLengthWidth, EditionAreaWidget::Compass aCompass);
    bool bIsType(int aiType) const { return aiType >= iFirstType && aiType <= iLastType; }
    // The type's Change All rule; null when the type has no Change All.
    const ChangeAllRule* pChangeAllRule(int aiType) const;
    // The per-type row of a type code; an empty row for a code without one.
    const EditionTypeRow& rTypeRow(int aiType) const;
    int iNumTypes() const { return iLastType - iFirstType + 1; }
    // The default report folder under the home folder (the root of the program's
    // drive), ending in '/'.
    QString sDefaultReportPath() const;
};

// Fills what both programs say of their maker: name, web site, help site, videos, the PDF
// reader's page, contact lines, disclaimer and the report's maker line.
void SetMakerDetails(Edition& arEdition);

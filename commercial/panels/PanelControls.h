#pragma once
// The controls of the commercial panels, kept for the run: one record per type, one
// reference (or one row array) per control. A panel builder fills its type's record
// when it builds the panel and reads it back at every layout; the screen half, the list
// filling and the controller find the controls here (and by their Tag). A pointer stays
// null until its panel is built.

#include <array>
#include <cstdint>
#include <memory>

class CChoiceBox;
class CTempDiff;

namespace plat {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class Line;
class ListBox;
class TextBox;
} // namespace plat

struct PanelControls {
    PanelControls();
    ~PanelControls();
    PanelControls(const PanelControls&) = delete;
    PanelControls& operator=(const PanelControls&) = delete;

    template <class T> using Rows3 = std::array<T*, 3>;

    struct Ceiling {
        std::array<plat::Label*, 6> lblStep{}; // steps 1 to 6
        plat::ListBox* lstType = nullptr;
        plat::ListBox* lstConstr = nullptr;
        plat::ListBox* lstColor = nullptr;
        plat::ListBox* lstThird = nullptr; // its tag follows the ceiling type
        plat::ListBox* lstInsul = nullptr;
        std::unique_ptr<CTempDiff> pTD;
    } ceiling;

    struct Partition {
        std::array<plat::Label*, 4> lblStep{};
        plat::ListBox* lstConstr = nullptr;
        plat::ListBox* lstFinish = nullptr;
        plat::ListBox* lstInsul = nullptr;
        std::unique_ptr<CTempDiff> pTD;
    } partition;

    struct Floor {
        std::array<plat::Label*, 5> lblStep{}; // step 5 is the perimeter's
        plat::ListBox* lstLoc = nullptr;
        plat::ListBox* lstType = nullptr;
        plat::ListBox* lstInsul = nullptr;
        std::unique_ptr<CTempDiff> pTD;
    } floor;

    struct Wall {
        std::array<plat::Label*, 4> lblStep{};
        plat::ListBox* lstType = nullptr;
        plat::ListBox* lstInsul = nullptr;
        plat::ListBox* lstColor = nullptr;
        // The insulation list's height right after it was first filled, twips: step 4
        // keeps its place whatever a wall type later puts in the list.
        int32_t lInsulHeight = 0;
    } wall;

    struct Window {
        std::array<plat::Label*, 6> lblStep{};
        // Panes, thickness, treatment, inside shading, outside shading.
        std::array<plat::ListBox*, 5> lst{};
    } window;

    struct Skylight {
        std::array<plat::Label*, 4> lblStep{};
        plat::ListBox* lstType = nullptr;
        plat::ListBox* lstTreatment = nullptr;
        plat::ListBox* lstAngle = nullptr;
    } skylight;

    struct Door {
        std::array<plat::Label*, 5> lblStep{};
        plat::ComboBox* cmbQ = nullptr;
        plat::Label* lblQArea = nullptr; // transparent, around the combo: its help area
        plat::ListBox* lstType = nullptr;
        plat::ListBox* lstConstr = nullptr;
        plat::ListBox* lstStorm = nullptr;
        plat::ComboBox* cmbOpens = nullptr;
        plat::Label* lblOpensArea = nullptr;
    } door;

    struct Lights {
        // Type, watts per bulb, bulbs per fixture, fixtures, load.
        std::array<plat::Label*, 5> lblHead{};
        Rows3<plat::Label> lblTimes1{};
        Rows3<plat::Label> lblTimes2{};
        Rows3<plat::Label> lblEquals{};
        Rows3<plat::ComboBox> cmbType{};
        Rows3<plat::ComboBox> cmbWatts{};
        Rows3<plat::ComboBox> cmbBulbs{};
        Rows3<plat::TextBox> txtFixtures{};
        Rows3<plat::Label> lblLoad{};
        plat::Label* lblTotalCaption = nullptr;
        plat::Line* linSum = nullptr;
        plat::Label* lblTotal = nullptr;
        plat::Label* lblWattsArea = nullptr;
        plat::Label* lblBulbsArea = nullptr;
    } lights;

    struct Misc {
        plat::Label* lblTitle = nullptr;
        plat::Label* lblLoadHead = nullptr;
        plat::Label* lblQuantity = nullptr;
        plat::Label* lblItem = nullptr;
        plat::Label* lblSensible = nullptr;
        plat::Label* lblLatent = nullptr;
        plat::Label* lblOther = nullptr;
        plat::Label* lblTotals = nullptr;
        plat::Label* lblQuantityArea = nullptr;
        plat::Label* lblItemArea = nullptr;
        Rows3<plat::ComboBox> cmbQuantity{};
        Rows3<plat::Label> lblTimes{};
        Rows3<plat::ComboBox> cmbItem{};
        Rows3<plat::Label> lblEquals{};
        Rows3<plat::Label> lblSensibleCell{};
        Rows3<plat::Label> lblLatentCell{};
        plat::TextBox* txtOtherSensible = nullptr;
        plat::TextBox* txtOtherLatent = nullptr;
        plat::Line* linRule = nullptr;
        plat::Label* lblTotalSensible = nullptr;
        plat::Label* lblTotalLatent = nullptr;
    } misc;

    struct Time {
        plat::Label* lblStep = nullptr;
        plat::ListBox* lstTime = nullptr;
    } time;

    struct People {
        plat::Label* lblStep1 = nullptr;
        plat::ListBox* lstApplication = nullptr;
        plat::Label* lblBack = nullptr; // the background box of the right-hand area
        plat::Label* lblFloorAreaCap = nullptr;
        plat::Label* lblFloorArea = nullptr;
        plat::Label* lblSugPeopleCap = nullptr;
        plat::Label* lblSugPeople = nullptr;
        plat::Label* lblPeopleCap = nullptr;
        plat::TextBox* txtPeople = nullptr;
        plat::Label* lblPeopleAdvice = nullptr;
        plat::Label* lblActCap1 = nullptr;
        plat::Label* lblActCap2 = nullptr;
        plat::Label* lblSugAct = nullptr;
        plat::Label* lblActCap = nullptr;
        plat::ComboBox* cmbAct = nullptr;
        plat::Label* lblFAPerCap = nullptr;
        plat::Label* lblFAPer = nullptr;
        plat::Label* lblFAPerUnit = nullptr;
        plat::Label* lblSugFACap = nullptr;
        plat::Label* lblSugFA = nullptr;
        plat::Label* lblSugFAUnit = nullptr;
        plat::Label* lblFACap = nullptr;
        plat::TextBox* txtFA = nullptr;
        plat::Label* lblFAUnit = nullptr;
        plat::Label* lblFAAdvice = nullptr;
        plat::Line* linFirst = nullptr;
        plat::Line* linSecond = nullptr;
    } people;

    struct Infilt {
        plat::Label* lblStep1 = nullptr;
        plat::Label* lblStep2 = nullptr;
        plat::ListBox* lstTightness = nullptr;
        plat::Label* lblRight = nullptr; // empty step label over the right-hand part
        plat::Label* lblExhaustCap = nullptr;
        plat::TextBox* txtExhaust = nullptr;
        plat::Label* lblBased1 = nullptr;
        plat::Label* lblBased2 = nullptr;
        plat::Label* lblVentCFM = nullptr;
        plat::Label* lblInPeople = nullptr;
        plat::Label* lblSugCap = nullptr;
        plat::Label* lblSugSummer = nullptr;
        plat::Label* lblSugWinter = nullptr;
        plat::Label* lblUse1 = nullptr;
        plat::Label* lblUse2 = nullptr;
        plat::TextBox* txtSummer = nullptr;
        plat::TextBox* txtWinter = nullptr;
        plat::Label* lblSugSummerCap = nullptr;
        plat::Label* lblSummerCap = nullptr;
        plat::Label* lblSugWinterCap = nullptr;
        plat::Label* lblWinterCap = nullptr;
        plat::CommandButton* cmdUseSuggested = nullptr;
    } infilt;

    struct Duct {
        plat::Label* lblStep = nullptr;
        plat::Label* lblSorR = nullptr;
        plat::Label* lblPerc = nullptr;
        plat::Label* lblLoc = nullptr;
        plat::Label* lblInsul = nullptr;
        std::array<plat::ComboBox*, 4> cmbPerc{};
        std::array<plat::ComboBox*, 4> cmbSorR{};
        std::array<plat::ComboBox*, 4> cmbLoc{};
        std::array<plat::ComboBox*, 4> cmbInsul{};
        plat::Label* lblPercArea = nullptr;
        plat::Label* lblSorRArea = nullptr;
        plat::Label* lblLocArea = nullptr;
        plat::Label* lblInsulArea = nullptr;
    } duct;

    struct Job {
        std::array<plat::Label*, 8> lbl{};
        // Name, street number, address 2, city, state, zip, phone, comment, street name.
        std::array<plat::TextBox*, 9> txt{};
    } job;

    struct Design {
        plat::Frame* fraCity = nullptr;
        plat::Frame* fraOutside = nullptr;
        plat::Frame* fraInside = nullptr;
        plat::Label* lblLocation = nullptr;
        plat::Label* lblEnterCity = nullptr;
        plat::Label* lblOr = nullptr;
        plat::Label* lblChooseCity = nullptr;
        plat::TextBox* txtCity = nullptr;
        plat::CommandButton* cmdUseThisSet = nullptr;
        plat::ComboBox* cmbState = nullptr;
        plat::ComboBox* cmbCity = nullptr;
        plat::Label* lblOutside = nullptr;
        // Temperature, latitude, summer grains, daily range.
        std::array<plat::Label*, 4> lblOutHead{};
        plat::TextBox* txtOutSummer = nullptr;
        plat::TextBox* txtOutWinter = nullptr;
        plat::TextBox* txtLatitude = nullptr;
        plat::TextBox* txtGrains = nullptr;
        plat::TextBox* txtRange = nullptr;
        plat::Label* lblOutSummer = nullptr;
        plat::Label* lblOutWinter = nullptr;
        plat::Label* lblInside = nullptr;
        plat::Label* lblInTemp = nullptr;
        plat::Label* lblInRH = nullptr;
        plat::TextBox* txtInSummer = nullptr;
        plat::TextBox* txtInWinter = nullptr;
        plat::Label* lblInSummer = nullptr;
        plat::Label* lblInWinter = nullptr;
        plat::ComboBox* cmbRH = nullptr;
        // The catalogue's views of the state and city lists (DesignPanelLists).
        std::unique_ptr<CChoiceBox> pStateList;
        std::unique_ptr<CChoiceBox> pCityList;
    } design;
};

/*
 * Answers the catalogue's questions from the shared state and city tables, as seen through this
 * program's omitted cities and replaced daily ranges. Every (state, city) lookup passes through
 * iTableRow, which maps the program's list positions to a row of the shared city table. The panel
 * methods read and fill the Design Conditions lists held in DesignPanelLists, and throw while
 * those lists are not built.
 */
#include "design/CDesignCatalogue.h"

#include "design/DesignTable.h"
#include "model/IChoiceList.h"
#include "platform/core/Errors.h"

CDesignCatalogue::CDesignCatalogue(const DesignPanelLists* apPanel,
                                   std::span<const TableCity> aOmitted,
                                   std::span<const DailyRangeChange> aRanges)
    : mpPanel(apPanel), mOmitted(aOmitted), mRanges(aRanges) {}

int CDesignCatalogue::iNumStates() const {
    return static_cast<int>(DesignStates().size());
}

QString CDesignCatalogue::sStateName(int aiState) const {
    if (aiState < 0 || aiState >= iNumStates())
        return QString();
    return QString::fromUtf8(DesignStates()[aiState].sName);
}

int CDesignCatalogue::iNumCities(int aiState) const {
    if (aiState < 0 || aiState >= iNumStates())
        return 0;
    int iCount = DesignStates()[aiState].iNumCities;
    // Each omitted city of this state lowers the count by one: a state with 10 table cities and 2
    // omitted gives 8.
    for (const TableCity& omitted : mOmitted)
        if (omitted.iState == aiState)
            --iCount;
    return iCount;
}

int CDesignCatalogue::iNumCitiesTotal() const {
    return static_cast<int>(DesignCities().size() - mOmitted.size());
}

int CDesignCatalogue::iTableRow(int aiState, int aiCity) const {
    if (aiCity < 0 || aiCity >= iNumCities(aiState))
        return -1;
    // Step over the left-out cities at or before this position (they are ascending).
    int iTableCity = aiCity;
    // Walking the omissions in ascending order moves the index past each one: with omitted cities
    // 2 and 4, position 3 becomes 4 at the first and then 5 at the second.
    for (const TableCity& omitted : mOmitted)
        if (omitted.iState == aiState && omitted.iCity <= iTableCity)
            ++iTableCity;
    return DesignStates()[aiState].iFirstCity + iTableCity;
}

QString CDesignCatalogue::sCityName(int aiState, int aiCity) const {
    const int iRow = iTableRow(aiState, aiCity);
    if (iRow < 0)
        return QString();
    return QString::fromUtf8(DesignCities()[iRow].sName);
}

bool CDesignCatalogue::bCityData(int aiState, int aiCity, CityDesignData& adBkt) const {
    const int iRow = iTableRow(aiState, aiCity);
    if (iRow < 0)
        return false;
    CityDesignData dd = DesignCities()[iRow].dd;
    // Changes name cities by their full-table position, so each is matched by its table row; a
    // later change for the same row overwrites an earlier one.
    for (const DailyRangeChange& change : mRanges) {
        const DesignStateRow& state = DesignStates()[change.city.iState];
        if (state.iFirstCity + change.city.iCity == iRow)
            dd.iDailyRange = change.iDailyRange;
    }
    adBkt = dd;
    return true;
}

IChoiceList& CDesignCatalogue::PanelList(IChoiceList* DesignPanelLists::*apList) const {
    // Both a catalogue built without a panel and a list pointer that is still null end in the
    // throw.
    IChoiceList* pList = mpPanel ? mpPanel->*apList : nullptr;
    if (!pList)
        throw plat::ObjectMissingError("The Design Conditions lists are not built");
    return *pList;
}

void CDesignCatalogue::LoadStates(IChoiceList& arList) const {
    for (int s = 0; s < iNumStates(); ++s)
        arList.AddItem(sStateName(s), 0);
}

void CDesignCatalogue::LoadCities(const int16_t& aiState) const {
    IChoiceList& cityList = PanelList(&DesignPanelLists::rCityCmb);
    // The list is cleared first, so its positions match this state's catalogue city positions.
    cityList.Clear();
    const int iCount = iNumCities(aiState);
    for (int c = 0; c < iCount; ++c)
        cityList.AddItem(sCityName(aiState, c), 0);
}

std::optional<CityDesignData> CDesignCatalogue::ChosenCity() const {
    IChoiceList& states = PanelList(&DesignPanelLists::rStateCmb);
    // An empty state list stays at -1; iNumCities(-1) is 0, so the lookup fails and nullopt is
    // returned.
    if (states.iListIndex() == -1 && states.iListCount() > 0)
        states.SetListIndex(0);
    CityDesignData dd;
    if (!bCityData(states.iListIndex(), PanelList(&DesignPanelLists::rCityCmb).iListIndex(), dd))
        return std::nullopt;
    return dd;
}

void CDesignCatalogue::FetchDD(int16_t& aiWinter, int16_t& aiSummer, int16_t& aiGrains,
                               int16_t& aiLatitude, int16_t& aiDailyRange) const {
    const int iState = PanelList(&DesignPanelLists::rStateCmb).iListIndex();
    const int iCity = PanelList(&DesignPanelLists::rCityCmb).iListIndex();
    CityDesignData dd;
    // A list with no selection gives -1, which iTableRow rejects, so none of the outputs is
    // written.
    if (!bCityData(iState, iCity, dd))
        return;
    aiWinter = dd.iWinter;
    aiSummer = dd.iSummer;
    aiGrains = dd.iGrains;
    aiLatitude = dd.iLatitude;
    aiDailyRange = dd.iDailyRange;
}

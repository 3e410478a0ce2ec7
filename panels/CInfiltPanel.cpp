#include "panels/CInfiltPanel.h"

void CInfiltPanel::LoadControls(PanelContext&) {}

void CInfiltPanel::DrawControls(PanelContext&) {}

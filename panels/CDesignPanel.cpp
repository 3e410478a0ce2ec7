#include "panels/CDesignPanel.h"

void CDesignPanel::LoadControls(PanelContext&) {}

void CDesignPanel::DrawControls(PanelContext&) {}

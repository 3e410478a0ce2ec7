#pragma once
// What the residential program keeps in its settings beyond the shared values, installed
// on the settings object by its kit: the slogan line ("H5", heading line 5, written by the
// slogan dialog), the "Show Teacher" check mark ("STeach"; a missing value checks it) and
// the preview's page limit ("MP").

class CSettings;

void KeepResidentialSettings(CSettings& arSettings);

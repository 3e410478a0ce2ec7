/*
 * Each prompt returns at once without asking: Retry gives false, and Yes/No gives true unless No
 * is the default.
 */
#include "model/CBatchPrompts.h"

void CBatchPrompts::Notice(const QString&, enPromptIcon, const QString&) {}

bool CBatchPrompts::bAskRetry(const QString&, enPromptIcon, const QString&) {
    return false;
}

bool CBatchPrompts::bAskYesNo(const QString&, bool abDefaultNo, enPromptIcon, const QString&) {
    return !abDefaultNo;
}

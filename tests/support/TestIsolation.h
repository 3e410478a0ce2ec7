#pragma once
// What every test program does before it creates its application object: everything the
// run writes goes below one temporary folder (home, configuration, data, cache and a
// private runtime folder), settings never reach the real user's, no display is needed,
// and numbers use US conventions whatever the machine's locale.

class QTemporaryDir;

// Points the environment and the settings store below arRoot; false when the folder could
// not be made (the test program then stops).
bool IsolateTestRun(const QTemporaryDir& arRoot);

// US number conventions for the run; call once the application object exists.
void UseTestLocale();

#pragma once

#include <QString>

// The program reads its sound files by bare name from its working directory. Installed, they
// live in its data folder, found at `dataFromProgram` relative to the folder of the binary;
// started from anywhere else (the desktop menu, a terminal), the program makes that folder its
// working directory. In the build folder there is no such folder and the working directory
// stays where the run command put it, beside the copies of the sounds. Returns whether it
// entered the data folder.
bool enterDataFolder(const QString& programDir, const QString& dataFromProgram);

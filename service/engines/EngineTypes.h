#pragma once

#include <QString>
#include <functional>

struct TPage;

// Where an engine's own remarks go (a picture that could not be downloaded, ...).
using TJobLog = std::function<void(const QString&)>;
// Takes the finished page in place of printing it.
using TPageOutput = std::function<void(const TPage&)>;

// The entry points of the module that holds the Qt Network and Qt Multimedia parts of the program.

#include "deferred_services.h"

extern "C" {
Q_DECL_EXPORT vrax::HttpClient* vraxNewHttpClient() { return new vrax::QtHttpClient; }
Q_DECL_EXPORT vrax::SoundPlayer* vraxNewSoundPlayer() { return new vrax::QtSoundPlayer; }
}

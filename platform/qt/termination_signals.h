// The system's requests to end the program (SIGTERM at shutdown or logout, SIGHUP when the
// terminal goes, SIGINT from Ctrl+C) delivered as an ordinary event on the window thread, so the
// program can end in order instead of being cut off.
#pragma once

#include <QObject>
#include <functional>

namespace talvorin {

// Calls `onRequest` on the thread of `context` when one of the signals arrives. Installed once per
// process; a second call replaces the callback.
void WhenTerminationRequested(QObject* context, std::function<void()> onRequest);

// Closes every modal window that is open (message boxes, dialogs), innermost first, each answered
// as its Cancel or close box would answer it, so that the code waiting on it goes on and the
// program can end. A request to end must not wait for a user who is not there.
void DismissModalWindows();

}  // namespace talvorin

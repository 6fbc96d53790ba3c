/*
 * Supplies the shared system cursors and passes the current shape to and from the window manager.
 */
#include "platform/ui/cursor.h"

#include "platform/core/platform.h"

const TCursor& TCursor::ArrowCursor() {
    static const TCursor c(Arrow);
    return c;
}

const TCursor& TCursor::HelpCursor() {
    static const TCursor c(Help);
    return c;
}

void SetCursor(const TCursor* cursor) {
    Platform::Get().Windows().SetCursorShape(cursor);
}

const TCursor& CurrentCursor() {
    const TCursor* c = Platform::Get().Windows().CursorShape();
    // A null shape stands for the arrow.
    return c ? *c : TCursor::ArrowCursor();
}

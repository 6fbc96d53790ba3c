#pragma once

// A mouse cursor: the system arrow, the help cursor, or one of the program's
// cursor resources. The desktop records which one is shown; the real display
// keeps its own pointer.
class TCursor {
  public:
    enum Kind { Arrow, Help, Resource };
    static const TCursor& ArrowCursor();
    static const TCursor& HelpCursor();
    explicit TCursor(int resourceId) : kind(Resource), id(resourceId) {}

    Kind GetKind() const { return kind; }
    int ResourceId() const { return id; }

  private:
    TCursor(Kind k) : kind(k), id(0) {}
    Kind kind;
    int id;
};

// Shows a cursor until the mouse moves over another window; null = the arrow.
void SetCursor(const TCursor* cursor);
const TCursor& CurrentCursor();

import QtQuick

// The root of a bottom sheet's content that names the control the focus
// goes to when the sheet opens (else the first of its tab chain), and the
// rounding of the sheet's top corners.
Item {
    property Item initialFocus: null
    property real cornerRadius: 24
}

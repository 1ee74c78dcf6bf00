import QtQuick
import Qelora

// The buy-now sheet over a listing's page. The page's checkout form keeps
// the quantity; its fields start afresh with each opening of the sheet
// (the address and phone from the patient's profile). A refusal keeps the
// sheet open with the fields as typed and says why inside it.
Item {
    id: sheet
    objectName: "checkoutSheet"
    // The listing's page (given by the page when it opens the sheet).
    property ListingDetailScreen screen: null
    readonly property CheckoutForm form: sheet.screen ? sheet.screen.checkout : null

    implicitHeight: content.implicitHeight
    onFormChanged: if (sheet.form) sheet.form.open()
    // An order that arrives after the sheet closed opens nothing.
    Component.onDestruction: if (sheet.form) sheet.form.close()

    CheckoutContent {
        id: content
        anchors.fill: parent
        form: sheet.form
    }
}

import QtQuick
import QtQuick.Layouts
import Qelora

// The home screen's services, four to a row, or fewer where tiles of that
// many would be too narrow for their labels (enlarged text).
GridLayout {
    id: grid
    objectName: "servicesGrid"
    columns: Math.max(2, Math.min(4, Math.floor((grid.width + grid.columnSpacing) / (Theme.scaled(80) + grid.columnSpacing))))
    columnSpacing: 10
    rowSpacing: 10

    ServiceTile { label: qsTr("حجز موعد"); iconName: "event_available"; colour: Theme.primary; path: "/book" }
    ServiceTile { label: qsTr("ملفي الموحد"); iconName: "folder_shared"; colour: Theme.accent; path: "/dossier" }
    ServiceTile {
        label: qsTr("المتجر الطبي")
        iconName: "storefront"
        colour: Theme.deepOrange
        path: "/marketplace"
        badge: qsTr("توصيل")
    }
    ServiceTile { label: qsTr("الملف العائلي"); iconName: "family_restroom"; colour: Theme.purple; path: "/family-vault" }
    ServiceTile { label: qsTr("منبه الأدوية"); iconName: "alarm"; colour: Theme.orange; path: "/pill-reminder" }
    ServiceTile { label: qsTr("المؤشرات"); iconName: "favorite"; colour: Theme.coral; path: "/vitals-tracker" }
    ServiceTile { label: qsTr("التطعيمات"); iconName: "vaccines"; colour: Theme.teal; path: "/vaccinations" }
    ServiceTile { label: qsTr("طوارئ ICE"); iconName: "emergency"; colour: Theme.alert; path: "/emergency-id" }
}

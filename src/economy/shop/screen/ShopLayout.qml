import QtQuick
import Quillory

ShopPopupExposer {
    id: root

    anchors.fill: parent
    openAnimation: page.viewIn
    closeAnimation: page.viewOut
    backButton: back
    balance: wallet
    seasonalPackExposer: seasonal
    stopAdsItemExposer: stopAds
    packShopItems: [pack1, pack2, pack3, pack4, pack5]
    adsItem: video

    InputBlocker {}

    ScreenFrame {
        id: page

        Rectangle { anchors.fill: parent; color: Theme.paper }

        Item {
            id: header

            anchors.horizontalCenter: parent.horizontalCenter
            width: shelves.width
            height: Theme.touchSize + Theme.space

            IconButton {
                id: back

                objectName: "shopBackButton"
                anchors { left: parent.left; leftMargin: -Theme.spaceTiny; verticalCenter: parent.verticalCenter }
                icon: "chevron-left"
            }

            Label { anchors.centerIn: parent; text: Strings.get("Shop_Title"); size: Theme.textTitle; strong: true }

            BalancePill {
                id: wallet

                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                stage: root
            }
        }

        Column {
            id: shelves

            objectName: "screenColumn"

            readonly property real room: page.height - header.height - Theme.space

            anchors { top: header.bottom; horizontalCenter: parent.horizontalCenter }
            width: Theme.column(page.width, Theme.space)
            spacing: Theme.space
            // Everything is in view at once: the tiles take the room there is, and shrink when it is too little.
            scale: Math.min(1, room / height)
            transformOrigin: Item.Top
            move: Transition { NumberAnimation { property: "y"; duration: Theme.normal; easing.type: Easing.OutCubic } }

            SeasonalPackTile { id: seasonal; objectName: "seasonalTile"; width: shelves.width }
            StopAdsTile { id: stopAds; objectName: "stopAdsTile"; width: shelves.width }

            Grid {
                id: packs

                readonly property real tileWidth: (shelves.width - 2 * spacing) / 3
                readonly property real spare: shelves.room - seasonal.height - stopAds.height - 3 * spacing
                readonly property real tileHeight: Math.max(124, Math.min(172, spare / 2))

                columns: 3
                spacing: shelves.spacing

                HintPackTile {
                    id: video

                    objectName: "videoTile"
                    width: packs.tileWidth
                    height: packs.tileHeight
                    picture: "shop/video"
                    tag.text: Strings.get(video.interactable ? "Shop_Watch" : "Shop_NoVideo")
                    tag.color: video.interactable ? Theme.accentFill : Theme.sunken
                    tag.ink: video.interactable ? Theme.inkOnFill : Theme.inkSoft
                }

                HintPackTile { id: pack1; width: packs.tileWidth; height: packs.tileHeight; picture: "shop/pack_1" }
                HintPackTile { id: pack2; width: packs.tileWidth; height: packs.tileHeight; picture: "shop/pack_2" }
                HintPackTile { id: pack3; width: packs.tileWidth; height: packs.tileHeight; picture: "shop/pack_3" }
                HintPackTile { id: pack4; width: packs.tileWidth; height: packs.tileHeight; picture: "shop/pack_4" }
                HintPackTile { id: pack5; width: packs.tileWidth; height: packs.tileHeight; picture: "shop/pack_5" }
            }
        }
    }
}

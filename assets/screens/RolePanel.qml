import Companion
import "../theme"
import "character"

Page {
    Pedestal { posY: -130 }
    Sprite { name: "Sprite_defaultBody"; sprite: "silhouette_hero"; posY: 80; width: 240; height: 440 }
    SceneView {}

    GearPlace { iconName: "Sprite_ItemIcon1"; frameName: "Sprite_Quality1"; levelName: "Label_itemnum1"; outline: "30011"; posX: -256; posY: 318 }
    GearPlace { iconName: "Sprite_ItemIcon2"; frameName: "Sprite_Quality2"; levelName: "Label_itemnum2"; outline: "30021"; posX: -256; posY: 202 }
    GearPlace { iconName: "Sprite_ItemIcon8"; frameName: "Sprite_Quality8"; levelName: "Label_itemnum8"; outline: "30081"; posX: -256; posY: 86 }
    GearPlace { iconName: "Sprite_ItemIcon3"; frameName: "Sprite_Quality3"; levelName: "Label_itemnum3"; outline: "30031"; posX: 256; posY: 318 }
    GearPlace { iconName: "Sprite_ItemIcon4"; frameName: "Sprite_Quality4"; levelName: "Label_itemnum4"; outline: "30041"; posX: 256; posY: 202 }
    GearPlace { iconName: "Sprite_ItemIcon9"; frameName: "Sprite_Quality9"; levelName: "Label_itemnum9"; outline: "30091"; posX: 256; posY: 86 }

    Button {
        name: "Sprite_Fashion"; sprite: "button_costume"
        posX: -256; posY: -52; width: 96; height: 96
        Title { name: "Label_Fashion"; posY: -58; width: 116; fontSize: 24 }
    }
    Button {
        name: "Sprite_Horse"; sprite: "button_mount"
        posX: 256; posY: -52; width: 96; height: 96
        Title { name: "Label_Horse"; posY: -58; width: 116; fontSize: 24 }
    }

    Sprite {
        sprite: "card"
        posY: -304; width: 616; height: 156

        Sprite { sprite: "solid"; color: "#4d6aa6"; opacity: 0.6; posY: -10; width: 2; height: 104 }
        AttributeCell { titleName: "Label_n1"; valueName: "Label_v1"; posX: -126; posY: 28 }
        AttributeCell { titleName: "Label_n2"; valueName: "Label_v2"; posX: 126; posY: 28 }
        AttributeCell { titleName: "Label_n3"; valueName: "Label_v3"; posX: -126; posY: -10 }
        AttributeCell { titleName: "Label_n4"; valueName: "Label_v4"; posX: 126; posY: -10 }
        AttributeCell { titleName: "Label_n5"; valueName: "Label_v5"; posX: -126; posY: -48 }
        AttributeCell { titleName: "Label_n6"; valueName: "Label_v6"; posX: 126; posY: -48 }
        Button { name: "Button_PropLeft"; sprite: "chevron_left"; posX: -274; posY: -10; width: 64; height: 96 }
        Button { name: "Button_PropRight"; sprite: "chevron_right"; posX: 274; posY: -10; width: 64; height: 96 }
    }

    Sprite {
        sprite: "banner"
        posY: -216; width: 420; height: 76

        Title { name: "Label_SelectName"; posY: 2; width: 310; height: 44 }
        Sprite {
            sprite: "pill"
            posY: 44; width: 132; height: 32
            Body { name: "Label_SelectLevel"; width: 108; fontSize: 21; bold: true; color: Theme.cream }
        }
    }
    Button { name: "Button_Left"; sprite: "button_left"; posX: -256; posY: -184; width: 76; height: 76 }
    Button { name: "Button_Right"; sprite: "button_right"; posX: 256; posY: -184; width: 76; height: 76 }
}

import Quillory

HintOfferFrame {
    title: Strings.get("Offer_FirstBuy_Title")
    description: Strings.get("Offer_FirstBuy_Description")
    picture: "shop/first_offer"
}

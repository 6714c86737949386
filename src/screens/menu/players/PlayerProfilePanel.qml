import Tavlo.Screens.Menu
import Tavlo.Screens.Shared

ProfilePanel {
    required property PlayerProfilePage page

    card: page.card
    onBack: page.navigation.NavigateBack()
}

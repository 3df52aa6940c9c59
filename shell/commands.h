#pragma once

// Every command the user can give the window. The design table says which
// control gives which command; the main window has one slot for each.
enum class Command {
    None,                   // the control gives no command
    ShowAdverts,            // "Реклама"
    OpenRegistration,       // the customer data screen, entering the data quietly
    EnterCustomerData,      // "Въведи данни"
    ClearCustomerData,      // "Изстии Данни", "Изтрии данни на потребител"
    RedoRegistration,       // the customer data screen, emptied
    OpenCatalog,            // "Търсене", "Към Каталог", "Каталог"
    OpenAccount,            // "Сметка"
    OpenAccountFromCatalog, // "Премини към Сметка"
    DescribeArticle,        // a choice in the article list
    Search,                 // "Търсене" on the catalog screen
    ClearSearch,            // "Изчисти"
    AddToPurchases,         // "Добави "
    ShowBill,               // "Изходна сметка"
    ReturnPurchases,        // "Върни покупки"
    ChooseShop,             // a choice in a city's list of shops
    Exit,                   // "Изход"; stays last, the design check walks up to it
};

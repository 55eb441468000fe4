// The string table of KAVROF, the French module: the ids of KAVROE with their French
// texts. Texts stand exactly as users see them: leading and trailing blanks are meaningful and "~"
// marks the mnemonic character. Stored as UTF-8. Ids not listed are empty, as in KAVROE. The
// report labels keep within the widths of their English columns.
#include "resources/kavroe/module_contents.h"

std::vector<StringEntry> moduleStrings() {
  return {
      // display name
      {1, "Kavro"},
      // version
      {100, "Version 2.0c"},
      // notebook tab texts
      {101, "~Accueil"},
      {102, "~Calcul"},
      {103, "~Paramètres"},
      {104, "~Tableau"},
      {105, "~Options"},
      {106, "~Fichiers"},
      {107, "~Imprimante"},
      {108, "Fo~rmat"},
      {109, "A~nalyses"},
      {110, "~Emprunt"},
      {111, "~Vulnér."},
      // schedule view columns and titles
      {200, "Date"},
      {201, "N° éch."},
      {202, "Échéance"},
      {203, "Intérêts"},
      {204, "Cumul intérêts"},
      {205, "Solde"},
      {206, "Plan de remboursement prévu"},
      {207, "Tableau d'amortissement initial"},
      // progress and status texts
      {208, "Calcul de l'échéance..."},
      {209, "Calcul du montant..."},
      {210, "Calcul des intérêts..."},
      {211, "Calcul de l'échéance ballon..."},
      {212, "Calcul du tableau d'amortissement..."},
      {213, "Calcul du remboursement..."},
      {214, "Mise à jour du remboursement prévu..."},
      {215, "Impression de l'analyse..."},
      {216, "Durée, taux ou montant manquant."},
      {217, "Doit être recalculé."},
      {218, "Toutes les valeurs sont valides."},
      {219, "Choisissez les méthodes, puis passez au calcul."},
      {220, "Effacement du calcul..."},
      {221, "Aucune échéance sélectionnée."},
      {222, "Valeur manquante ou non valide."},
      {223, "Dossier de fichiers non valide."},
      {224, "Modification des échéances..."},
      {225, "Suppression de la sélection..."},
      {226, "Filtrage des objets..."},
      // file dialog titles, buttons and prompt
      {227, "Ouvrir un fichier"},
      {228, "Enregistrer le fichier"},
      {229, "Enregistrer sous"},
      {230, "~OK"},
      {231, "~Annuler"},
      {232, "Ai~de"},
      {233, "Le fichier existe déjà. Cliquez sur OK pour le remplacer."},
      // prompts and notes
      {234, "Le prêt a été modifié. Voulez-vous d'abord l'enregistrer ?"},
      {235, "L'analyse a été modifiée. Voulez-vous d'abord l'enregistrer ?"},
      {236, "Le profil a été enregistré."},
      // named settings and setup pages
      {237, "<Enregistrer>"},
      {238, "<Enregistrer sous>"},
      {239, "<Supprimer>"},
      {240, "Nom absent ou non valide."},
      {241, "Existe déjà. Remplacer ?"},
      {242, "Supprimer ces paramètres ?"},
      {243, "Modifiez, puis cliquez sur ENREGISTRER. RÉTABLIR relit le profil."},
      // progress
      {244, "Impression ..."},
      // schedule report
      {245, "Kavro"},
      {246, "Montant"},
      {247, "Taux"},
      {248, "Ballon"},
      {249, "Années"},
      {250, "Mois"},
      {251, "Capitalisation"},
      {252, "Échéance"},
      {253, "N°"},
      {254, "Éch"},
      {255, " Cumul des "},
      {256, "Page"},
      {257, "T A B L E A U   D ' A M O R T I S S E M E N T"},
      // date formats
      {258, "mm/jj/aa"},
      {259, "mm-jj-aa"},
      {260, "mm/jj/aaaa"},
      {261, "mm-jj-aaaa"},
      // default debt names
      {262, "Crédit auto"},
      {263, "Carte de crédit"},
      {264, "Prêt personnel"},
      // worksheet status
      {265, "L'analyse se recalcule automatiquement."},
      // affordability report
      {266, "Capacité d'emprunt immobilier"},
      {267, "Ratio charges de logement/revenu :"},
      {268, "Revenu mensuel brut :"},
      {269, "Époux :"},
      {270, "Épouse :"},
      {271, "Multiplier par "},
      {272, "Mensualité de logement maximale :"},
      {273, "Ratio d'endettement total :"},
      {274, "Sous-total :"},
      {275, "Mensualités hors logement :"},
      {276, "Total des mensualités de dettes :"},
      {277, "Mensualité = minimum de (A) et (D) :"},
      {278, "(*) Le plus petit de A et D est le montant disponible pour les"},
      {279, "    mensualités du logement (taxes et assurances comprises)."},
      {280, " "},
      {281, "Montant empruntable à "},
      {282, "Kavro"},
      // vulnerability report
      {283, "Évaluation de la vulnérabilité financière"},
      {284, "Test n° 1-Part du revenu disponible consacrée au paiement des"},
      {285, "           mensualités de crédit"},
      {286, "Total des paiements mensuels"},
      {287, "Revenu disponible (après impôts)"},
      {288, "Note : part engagée      -plus de  "},
      {289, "                         -moins de "},
      {290, "Test n° 2-Durée de remboursement des crédits en cours"},
      {291, "Total des soldes restant dus"},
      {292, "Montant payé chaque mois"},
      {293, "Nb de mois"},
      {294, "Note : nombre de mois    -plus de  "},
      {295, "                         -moins de "},
      {296, "Test n° 3-Liquidités disponibles rapidement"},
      {297, "Liquidités"},
      {298, "Note : moins de "},
      {299, "       plus de  "},
      {300, "Indice de vulnérabilité financière"},
      {301, "Cette personne est classée "},
      {302, "Légende :"},
      {303, "3 (-)         Très faible, vulnérable aux revers"},
      {304, "2 (-) & 1 (+) Faible, assez vulnérable aux revers"},
      {305, "1 (-) & 2 (+) Bonne"},
      {306, "3 (+)         Excellente"},
      // month names
      {307, "Janvier"},
      {308, "Février"},
      {309, "Mars"},
      {310, "Avril"},
      {311, "Mai"},
      {312, "Juin"},
      {313, "Juillet"},
      {314, "Août"},
      {315, "Septembre"},
      {316, "Octobre"},
      {317, "Novembre"},
      {318, "Décembre"},
      // test message
      {319, "Le bouton Montant a été pressé !"},
      // compounding methods
      {320, "Quotidienne"},
      {321, "Hebdomadaire"},
      {322, "Toutes les 2 semaines"},
      {323, "Bimensuelle"},
      {324, "Mensuelle"},
      {325, "Trimestrielle"},
      {326, "Semestrielle"},
      {327, "Annuelle"},
      // payment methods
      {328, "Hebdomadaire"},
      {329, "Toutes les 2 semaines"},
      {330, "Bimensuelle"},
      {331, "Mensuelle"},
      {332, "Trimestrielle"},
      {333, "Semestrielle"},
      {334, "Annuelle"},
      // days per year
      {335, "360"},
      {336, "365"},
      // rounding methods
      {337, "Aucun"},
      {338, "Dans la dernière échéance"},
      // amortization methods
      {339, "Règle normale"},
      {340, "Règle américaine"},
      // odd days interest
      {341, "Dans l'échéance"},
      {342, "Dans la dernière échéance"},
      // file dialog labels
      {343, "~OK"},
      {344, "~Annuler"},
      {345, "Ai~de"},
      {346, "Nom de fichier :"},
      {347, "Type de fichier :"},
      {348, "Lecteur :"},
      {349, "Fichier :"},
      {350, "Dossier :"},
      // schedule report
      {351, "Intercal."},
      // printer page
      {352, "Aucune sélection !"},
      // progress
      {353, "Enregistrement ..."},
      {354, "Chargement ..."},
      // vulnerability ratings
      {355, "Très faible, vulnérable aux revers"},
      {356, "Faible, assez vulnérable aux revers"},
      {357, "Bonne"},
      {358, "Excellente"},
      // status texts
      {359, "Veuillez patienter..."},
      {360, "Tâche terminée."},
      {361, "Travail peut-être incomplet suite à une erreur !"},
      // help window title
      {362, "Aide de Kavro"},
      // schedule view and report columns
      {363, "Total"},
      {364, "Pénalités"},
      {365, "Frais "},
      {366, "retard"},
      // formats
      {367, "Page %d sur %d"},
      {368, "Sélection de %d lignes..."},
      {369, "Désélection de %d lignes..."},
      {370, "Traitement de %d lignes..."},
      {371, "Erreur d'ouverture %s"},
      // calculator status: loans that cannot be amortized
      {372, "Taux et durée trop élevés pour un amortissement."},
      {373, "Les paiements dépasseraient le 31/12/9999."},
      // why a resource module cannot be loaded
      {400, "Le module de ressources ne se trouve pas dans le dossier du programme."},
      {401, "Le module de ressources ne peut pas être lu."},
      {402, "Le module de ressources est un dossier, pas un fichier."},
      {403,
       "Le module de ressources est endommagé ou n'est pas un module de ressources de ce "
       "programme."},
      // the settings file: what is wrong with it at start-up, and writes it refused
      {420,
       "Le fichier de paramètres %s ne peut pas être créé. Les paramètres modifiés valent jusqu'à "
       "la fin de Kavro."},
      {421,
       "%s est un dossier, pas un fichier de paramètres. Les paramètres modifiés valent jusqu'à la "
       "fin de Kavro."},
      {422,
       "Le fichier de paramètres %s est endommagé. Les paramètres modifiés valent jusqu'à la fin "
       "de Kavro."},
      {423,
       "%s appartient à un autre programme. Les paramètres modifiés valent jusqu'à la fin de "
       "Kavro."},
      {424,
       "Le fichier de paramètres %s est en lecture seule. Ses paramètres sont utilisés ; ceux que "
       "vous modifiez valent jusqu'à la fin de Kavro."},
      {425,
       "Le fichier de paramètres %s est utilisé par un autre programme. Les paramètres modifiés "
       "risquent de ne pas être enregistrés."},
      {426,
       "Les paramètres n'ont pas été enregistrés dans %s : le fichier est utilisé par un autre "
       "programme ou ne peut pas être écrit."},
      {427,
       "La liste des fichiers récents n'a pas été enregistrée dans %s : le fichier est utilisé par "
       "un autre programme ou ne peut pas être écrit."},
      // where a printed document went, and why one was not printed
      {440, "Imprimé sur la file d'impression %s."},
      {441, "Imprimé dans le fichier %s."},
      {442, "Imprimé sur l'imprimante ligne %s."},
      {443, "Le disque est plein."},
      {444,
       "Accès refusé : le dossier ou le fichier est en lecture seule, ou ce n'est pas un fichier "
       "ordinaire."},
      {445, "Le dossier n'existe pas."},
      {446, "Le fichier n'a pas pu être écrit."},
      {447, "Le système d'impression n'a pas accepté le travail."},
      // why a typed key or value was refused
      {470, "Le taux d'intérêt est au plus 100."},
      {471, "Au plus %d chiffres avant la virgule."},
      {472, "Les montants n'ont pas de signe."},
      {473, "Utilisez la virgule pour les décimales."},
      {474, "Les taux n'ont pas de signe."},
      {475, "Les espaces séparent des groupes de trois chiffres."},
      {476, "Un nombre a une seule virgule."},
      {477, "Le $ se place une fois, en tête."},
      {478, "Un montant prend des chiffres, des espaces et une virgule."},
      {479, "Un taux prend des chiffres et une virgule."},
      {480, "Tapez des chiffres seulement."},
      {481, "Tapez un nombre de %d à %d."},
      {482, "Tapez les premières lettres d'un mois."},
      {483, "Au plus %d décimales."},
      // marques des nombres : la virgule décimale, puis l'espace entre les groupes de chiffres
      {484, ", "},
      // Edit Payments: the payments the dialog changes
      {500, "Échéance %s"},
      {501, "Échéances %s"},
      {502, "%d à %d"},
      {503, " et "},
      {504, ", "},
      {505, "%d échéances"},
      {506, "..."},
      // title bar: the open file, marked while it has unsaved changes
      {507, "Sans titre"},
      {508, "%s - %s"},
      {509, "*%s - %s"},
      {530, "Imprimé en paysage pour tenir dans la page."},
      {531, "Imprimé en %d points pour tenir dans la page."},
      // the calculator's rate and term solves
      {660, "Taux calculé."},
      {661, "Durée calculée."},
      {662, "Il manque la durée, l'échéance ou le montant."},
      {663, "Il manque le taux, l'échéance ou le montant."},
      {664, "Aucun taux ne rembourse le montant avec cette échéance."},
      {665,
       "L'échéance ne rembourse pas le montant en 99 ans et 11 mois : elle doit dépasser les "
       "intérêts."},
      {666,
       "Le taux qui donne cette échéance est de %s %% : le champ du taux prend 0 à 100, rien n'a "
       "été changé."},
      {667, "Effectif %s %%"},
      {668, "TAEG %s %%"},
      {669, "Effectif"},
      {670, "TAEG"},
      // the help instance could not be made or failed
      {640, "Aide non disponible"},
      {641, "Aide interrompue à la suite d'une erreur"},
      {642, "Erreur de création de l'aide"},
      {643, "Erreur de l'aide"},
      {644, "Erreur de l'aide RC:%d"},
      // File, Export
      {680, "Exporté vers %s."},
      {681, "Exporter"},
      {682, "Exportation..."},
      // the chart page
      {113, "~Graphique"},
      {810, "Prêt d'origine"},
      {811, "Remboursement prévu"},
      {812, "Intérêts"},
      {813, "Capital"},
      {814, "Année"},
      {815, "Solde"},
      {816, "Payé par an"},
      {817,
       "Le solde du prêt d'origine et du remboursement prévu après chacune des %s échéances du %s "
       "au %s, et les intérêts et le capital du remboursement prévu pour chaque année civile de %s "
       "à %s."},
      {818,
       "Pas encore de graphique : le prêt de la page Calcul n'est pas complet et calculé, il n'a "
       "donc pas de tableau à dessiner."},
      {819,
       "L'imprimante ligne n'imprime que du texte et ne peut pas dessiner le graphique. Pour "
       "l'imprimer, répondez Oui à « Utiliser le pilote d'impression ? » sur la page Options ; le "
       "tableau imprime les mêmes chiffres sur l'imprimante ligne."},
      {820, "La page Tableau montre les mêmes chiffres sous forme de tableau."},
      {790, "L'échéance avec le montant en plus a plus de 13 chiffres avant la virgule."},
  };
}

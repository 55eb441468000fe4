// The string table of KAVROG, the German module: the ids of KAVROE with their German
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
      {101, "~Willkommen"},
      {102, "~Rechner"},
      {103, "~Methoden"},
      {104, "~Tilgungsplan"},
      {105, "~Optionen"},
      {106, "~Dateien"},
      {107, "Dr~ucker"},
      {108, "~Format"},
      {109, "~Arbeitsblätter"},
      {110, "Tra~gbarkeit"},
      {111, "A~nfälligk."},
      // schedule view columns and titles
      {200, "Datum"},
      {201, "Nr."},
      {202, "Rate"},
      {203, "Zinsen"},
      {204, "Zinsen kumuliert"},
      {205, "Restschuld"},
      {206, "Geplanter Rückzahlungsplan"},
      {207, "Ursprünglicher Tilgungsplan"},
      // progress and status texts
      {208, "Rate wird berechnet..."},
      {209, "Betrag wird berechnet..."},
      {210, "Zinsen werden berechnet..."},
      {211, "Restrate wird berechnet..."},
      {212, "Tilgungsplan wird berechnet..."},
      {213, "Rückzahlung wird berechnet..."},
      {214, "Rückzahlungsansicht wird aktualisiert..."},
      {215, "Arbeitsblatt wird gedruckt..."},
      {216, "Laufzeit, Zinssatz oder ein Betrag fehlt."},
      {217, "Muss neu berechnet werden."},
      {218, "Alle Werte sind gültig."},
      {219, "Methode(n) wählen, dann zum Rechner wechseln."},
      {220, "Rechner wird geleert..."},
      {221, "Keine Zahlungen ausgewählt."},
      {222, "Fehlender oder ungültiger Wert."},
      {223, "Ungültiger Dateiordner."},
      {224, "Zahlungen werden geändert..."},
      {225, "Auswahl wird aufgehoben..."},
      {226, "Objekte werden gefiltert..."},
      // file dialog titles, buttons and prompt
      {227, "Datei öffnen"},
      {228, "Datei speichern"},
      {229, "Datei speichern unter"},
      {230, "~OK"},
      {231, "~Abbrechen"},
      {232, "~Hilfe"},
      {233, "Die Datei existiert bereits. Mit OK wird sie ersetzt."},
      // prompts and notes
      {234, "Der Kredit wurde geändert. Möchten Sie ihn zuerst speichern?"},
      {235, "Das Arbeitsblatt wurde geändert. Möchten Sie es zuerst speichern?"},
      {236, "Das Profil wurde gespeichert."},
      // named settings and setup pages
      {237, "<Speichern>"},
      {238, "<Speichern unter>"},
      {239, "<Löschen>"},
      {240, "Name fehlt oder ist ungültig."},
      {241, "Existiert bereits. Ersetzen?"},
      {242, "Diese Einstellungen löschen?"},
      {243, "Ändern, dann SPEICHERN drücken. RÜCKGÄNGIG liest das Profil neu."},
      // progress
      {244, "Drucken ..."},
      // schedule report
      {245, "Kavro"},
      {246, "Betrag"},
      {247, "Zinssatz"},
      {248, "Restrate"},
      {249, "Jahre"},
      {250, "Monate"},
      {251, "Verzinsung"},
      {252, "Zahlung"},
      {253, "Lfd"},
      {254, "Nr."},
      {255, " Summe der "},
      {256, "Seite"},
      {257, "T I L G U N G S P L A N"},
      // date formats
      {258, "MM/TT/JJ"},
      {259, "MM-TT-JJ"},
      {260, "MM/TT/JJJJ"},
      {261, "MM-TT-JJJJ"},
      // default debt names
      {262, "Autokredit"},
      {263, "Kreditkarte"},
      {264, "Privatkredit"},
      // worksheet status
      {265, "Das Arbeitsblatt wird automatisch neu berechnet."},
      // affordability report
      {266, "Tragbarkeit einer Baufinanzierung"},
      {267, "Wohnkosten-Einkommens-Quote:"},
      {268, "Monatliches Bruttoeinkommen:"},
      {269, "Ehemann:"},
      {270, "Ehefrau:"},
      {271, "Multipliziert mit "},
      {272, "Maximale Wohnkostenrate:"},
      {273, "Gesamtschulden-Einkommens-Quote:"},
      {274, "Zwischensumme:"},
      {275, "Monatsraten ohne Wohnkosten:"},
      {276, "Monatliche Schuldenraten gesamt:"},
      {277, "Rate ist das Minimum von (A) und (D):"},
      {278, "(*) Der kleinere Wert von A und D steht monatlich für die"},
      {279, "    Wohnkosten bereit (einschließlich Steuern und Versicherung)."},
      {280, " "},
      {281, "Möglicher Kreditbetrag zu "},
      {282, "Kavro"},
      // vulnerability report
      {283, "Einschätzung der finanziellen Anfälligkeit"},
      {284, "Test Nr. 1-Anteil des verfügbaren Einkommens für die Zahlung von"},
      {285, "           Ratenkrediten"},
      {286, "Monatliche Zahlungen gesamt"},
      {287, "Verfügbares Einkommen (netto)"},
      {288, "Bewertung: Anteil gebunden -mehr als    "},
      {289, "                           -weniger als "},
      {290, "Test Nr. 2-Dauer bis zur Tilgung der Ratenschulden"},
      {291, "Summe der Restschulden"},
      {292, "Monatlich gezahlter Betrag"},
      {293, "Anz. Monate"},
      {294, "Bewertung: Anzahl Monate   -mehr als    "},
      {295, "                           -weniger als "},
      {296, "Test Nr. 3-Kurzfristig verfügbare Mittel"},
      {297, "Barmittel"},
      {298, "Bewertung: weniger als "},
      {299, "           mehr als    "},
      {300, "Einstufung der finanziellen Anfälligkeit"},
      {301, "Diese Person wird eingestuft als "},
      {302, "Legende:"},
      {303, "3 (-)         Sehr schlecht, anfällig für Rückschläge"},
      {304, "2 (-) & 1 (+) Schlecht, etwas anfällig für Rückschläge"},
      {305, "1 (-) & 2 (+) Gut"},
      {306, "3 (+)         Ausgezeichnet"},
      // month names
      {307, "Januar"},
      {308, "Februar"},
      {309, "März"},
      {310, "April"},
      {311, "Mai"},
      {312, "Juni"},
      {313, "Juli"},
      {314, "August"},
      {315, "September"},
      {316, "Oktober"},
      {317, "November"},
      {318, "Dezember"},
      // test message
      {319, "Betrag wurde gedrückt!"},
      // compounding methods
      {320, "Täglich"},
      {321, "Wöchentlich"},
      {322, "Zweiwöchentlich"},
      {323, "Halbmonatlich"},
      {324, "Monatlich"},
      {325, "Vierteljährlich"},
      {326, "Halbjährlich"},
      {327, "Jährlich"},
      // payment methods
      {328, "Wöchentlich"},
      {329, "Zweiwöchentlich"},
      {330, "Halbmonatlich"},
      {331, "Monatlich"},
      {332, "Vierteljährlich"},
      {333, "Halbjährlich"},
      {334, "Jährlich"},
      // days per year
      {335, "360"},
      {336, "365"},
      // rounding methods
      {337, "Keine"},
      {338, "In der letzten Rate"},
      // amortization methods
      {339, "Normale Regel"},
      {340, "US-Regel"},
      // odd days interest
      {341, "In der Rate"},
      {342, "In der letzten Rate"},
      // file dialog labels
      {343, "~OK"},
      {344, "~Abbrechen"},
      {345, "~Hilfe"},
      {346, "Dateiname:"},
      {347, "Dateityp:"},
      {348, "Laufwerk:"},
      {349, "Datei:"},
      {350, "Verzeichnis:"},
      // schedule report
      {351, "Zw.-Zinsen"},
      // printer page
      {352, "Nichts ausgewählt!"},
      // progress
      {353, "Speichern ..."},
      {354, "Laden ..."},
      // vulnerability ratings
      {355, "Sehr schlecht, anfällig für Rückschläge"},
      {356, "Schlecht, etwas anfällig für Rückschläge"},
      {357, "Gut"},
      {358, "Ausgezeichnet"},
      // status texts
      {359, "Bitte warten..."},
      {360, "Vorgang abgeschlossen."},
      {361, "Arbeit wegen eines Fehlers möglicherweise unvollständig!"},
      // help window title
      {362, "Kavro-Hilfe"},
      // schedule view and report columns
      {363, "Summe"},
      {364, "Verzugsgeb."},
      {365, "Verzug "},
      {366, "Gebühr"},
      // formats
      {367, "Seite %d von %d"},
      {368, "%d Einträge ausgewählt..."},
      {369, "Auswahl von %d Einträgen aufgehoben..."},
      {370, "%d Einträge verarbeitet..."},
      {371, "Fehler beim Öffnen von %s"},
      // calculator status: loans that cannot be amortized
      {372, "Zinssatz und Laufzeit zu groß für eine Tilgung."},
      {373, "Die Zahlungen reichten über den 31.12.9999 hinaus."},
      // why a resource module cannot be loaded
      {400, "Das Ressourcenmodul ist nicht im Ordner des Programms."},
      {401, "Das Ressourcenmodul kann nicht gelesen werden."},
      {402, "Das Ressourcenmodul ist ein Ordner, keine Datei."},
      {403, "Das Ressourcenmodul ist beschädigt oder kein Ressourcenmodul dieses Programms."},
      // the settings file: what is wrong with it at start-up, and writes it refused
      {420,
       "Die Einstellungsdatei %s kann nicht angelegt werden. Geänderte Einstellungen gelten bis "
       "zum Ende von Kavro."},
      {421,
       "%s ist ein Ordner, keine Einstellungsdatei. Geänderte Einstellungen gelten bis zum Ende "
       "von Kavro."},
      {422,
       "Die Einstellungsdatei %s ist beschädigt. Geänderte Einstellungen gelten bis zum Ende von "
       "Kavro."},
      {423,
       "%s gehört einem anderen Programm. Geänderte Einstellungen gelten bis zum Ende von Kavro."},
      {424,
       "Die Einstellungsdatei %s ist schreibgeschützt. Ihre Einstellungen werden verwendet; "
       "geänderte gelten bis zum Ende von Kavro."},
      {425,
       "Die Einstellungsdatei %s wird von einem anderen Programm benutzt. Geänderte Einstellungen "
       "werden vielleicht nicht gespeichert."},
      {426,
       "Die Einstellungen wurden nicht in %s gespeichert: Die Datei wird von einem anderen "
       "Programm benutzt oder kann nicht geschrieben werden."},
      {427,
       "Die Liste der zuletzt benutzten Dateien wurde nicht in %s gespeichert: Die Datei wird von "
       "einem anderen Programm benutzt oder kann nicht geschrieben werden."},
      // where a printed document went, and why one was not printed
      {440, "Gedruckt auf der Druckwarteschlange %s."},
      {441, "Gedruckt in die Datei %s."},
      {442, "Gedruckt auf dem Zeilendrucker %s."},
      {443, "Der Datenträger ist voll."},
      {444,
       "Zugriff verweigert: Ordner oder Datei sind schreibgeschützt, oder es ist keine reguläre "
       "Datei."},
      {445, "Der Ordner existiert nicht."},
      {446, "Die Datei konnte nicht geschrieben werden."},
      {447, "Das Drucksystem hat den Auftrag nicht angenommen."},
      // why a typed key or value was refused
      {470, "Der Zinssatz ist höchstens 100."},
      {471, "Höchstens %d Ziffern vor dem Komma."},
      {472, "Beträge haben kein Vorzeichen."},
      {473, "Dezimalstellen mit dem Komma trennen."},
      {474, "Zinssätze haben kein Vorzeichen."},
      {475, "Punkte trennen Gruppen von drei Ziffern."},
      {476, "Eine Zahl hat nur ein Komma."},
      {477, "Das $ steht einmal, vorn."},
      {478, "Ein Betrag besteht aus Ziffern, Punkten und einem Komma."},
      {479, "Ein Zinssatz besteht aus Ziffern und einem Komma."},
      {480, "Nur Ziffern eingeben."},
      {481, "Eine Zahl von %d bis %d eingeben."},
      {482, "Die ersten Buchstaben eines Monats eingeben."},
      {483, "Höchstens %d Dezimalstellen."},
      // Zahlzeichen: das Dezimalkomma, dann der Punkt zwischen den Zifferngruppen
      {484, ",."},
      // Edit Payments: the payments the dialog changes
      {500, "Rate %s"},
      {501, "Raten %s"},
      {502, "%d bis %d"},
      {503, " und "},
      {504, ", "},
      {505, "%d Raten"},
      {506, "..."},
      // title bar: the open file, marked while it has unsaved changes
      {507, "Unbenannt"},
      {508, "%s - %s"},
      {509, "*%s - %s"},
      {530, "Im Querformat gedruckt, damit es auf die Seite passt."},
      {531, "In %d Punkt gedruckt, damit es auf die Seite passt."},
      // the calculator's rate and term solves
      {660, "Zinssatz berechnet."},
      {661, "Laufzeit berechnet."},
      {662, "Laufzeit, Rate oder Betrag fehlt."},
      {663, "Zinssatz, Rate oder Betrag fehlt."},
      {664, "Kein Zinssatz tilgt den Betrag mit dieser Rate."},
      {665,
       "Die Rate tilgt den Betrag nicht in 99 Jahren und 11 Monaten: sie muss mehr als die Zinsen "
       "decken."},
      {666,
       "Der Zinssatz zu dieser Rate ist %s %%: das Zinsfeld nimmt 0 bis 100, nichts wurde "
       "geändert."},
      {667, "Effektiv %s %%"},
      {668, "APR %s %%"},
      {669, "Effektiv"},
      {670, "APR"},
      // the help instance could not be made or failed
      {640, "Hilfe nicht verfügbar"},
      {641, "Hilfe wegen eines Fehlers beendet"},
      {642, "Fehler beim Erstellen der Hilfe"},
      {643, "Hilfefehler"},
      {644, "Hilfefehler RC:%d"},
      // File, Export
      {680, "Exportiert nach %s."},
      {681, "Exportieren"},
      {682, "Exportieren..."},
      // the chart page
      {113, "D~iagramm"},
      {810, "Ursprünglicher Kredit"},
      {811, "Geplante Rückzahlung"},
      {812, "Zinsen"},
      {813, "Tilgung"},
      {814, "Jahr"},
      {815, "Restschuld"},
      {816, "Gezahlt pro Jahr"},
      {817,
       "Die Restschuld des ursprünglichen Kredits und der geplanten Rückzahlung nach jeder der %s "
       "Zahlungen vom %s bis %s sowie Zinsen und Tilgung der geplanten Rückzahlung in jedem "
       "Kalenderjahr von %s bis %s."},
      {818,
       "Noch kein Diagramm: Der Kredit auf der Seite Rechner ist noch nicht vollständig berechnet "
       "und hat daher keinen Tilgungsplan zum Zeichnen."},
      {819,
       "Der Zeilendrucker druckt nur Text und kann das Diagramm nicht zeichnen. Antworten Sie zum "
       "Drucken auf der Seite Optionen auf „Druckertreiber verwenden?“ mit Ja; der Tilgungsplan "
       "druckt dieselben Zahlen auf dem Zeilendrucker."},
      {820, "Die Seite Tilgungsplan zeigt dieselben Zahlen als Tabelle."},
      {790, "Die Rate mit dem Zusatzbetrag hat mehr als 13 Ziffern vor dem Komma."},
  };
}

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Name*Date*Size*Orig. size*Ratio</source>
        <translation>Name*Datum*Gepackt*Originalgröße*Ersparnis</translation>
    </message>
    <message>
        <source>Cl~ose</source>
        <translation>~Schließen</translation>
    </message>
    <message>
        <source>Open an Archive</source>
        <translation>Archiv öffnen</translation>
    </message>
    <message>
        <source>%1
is not a known archive type.</source>
        <translation>%1
ist keine bekannte Archivart.</translation>
    </message>
    <message>
        <source>Getting file list...</source>
        <translation>Dateiliste wird gelesen...</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Wird geschlossen</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Dateien werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Moved %1 to the trash.</source>
        <translation>%1 in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1 was deleted for good: there is no trash for it.</source>
        <translation>%1 wurde endgültig gelöscht: Dafür gibt es keinen Papierkorb.</translation>
    </message>
    <message>
        <source>Unable to delete %1.</source>
        <translation>%1 kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>Dateien werden gelöscht...</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>Dateien werden entpackt...</translation>
    </message>
    <message>
        <source>Creating EXE file...</source>
        <translation>EXE-Datei wird erstellt...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>~File</source>
        <translation>~Datei</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Dateioperationen</translation>
    </message>
    <message>
        <source>~New...</source>
        <translation>~Neu...</translation>
    </message>
    <message>
        <source>Create a new archive</source>
        <translation>Ein neues Archiv anlegen</translation>
    </message>
    <message>
        <source>Create a new archive file</source>
        <translation>Eine neue Archivdatei anlegen</translation>
    </message>
    <message>
        <source>~Open...</source>
        <translation>Ö~ffnen...</translation>
    </message>
    <message>
        <source>Open an archive file</source>
        <translation>Eine Archivdatei öffnen</translation>
    </message>
    <message>
        <source>Open an existing archive</source>
        <translation>Ein vorhandenes Archiv öffnen</translation>
    </message>
    <message>
        <source>~Reload</source>
        <translation>Neu ~laden</translation>
    </message>
    <message>
        <source>List the archive again</source>
        <translation>Das Archiv neu auflisten</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>~Schließen</translation>
    </message>
    <message>
        <source>Close the current file</source>
        <translation>Die aktuelle Datei schließen</translation>
    </message>
    <message>
        <source>E~xit</source>
        <translation>~Beenden</translation>
    </message>
    <message>
        <source>Exit Pelzor</source>
        <translation>Pelzor beenden</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Dieses Programm beenden</translation>
    </message>
    <message>
        <source>~Action</source>
        <translation>~Aktion</translation>
    </message>
    <message>
        <source>Action menu</source>
        <translation>Menü Aktion</translation>
    </message>
    <message>
        <source>~Add files...</source>
        <translation>Dateien ~hinzufügen...</translation>
    </message>
    <message>
        <source>Add files to the archive</source>
        <translation>Dateien zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>Add file(s) to archive</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>~Delete files...</source>
        <translation>Dateien ~löschen...</translation>
    </message>
    <message>
        <source>Delete files from the archive</source>
        <translation>Dateien aus dem Archiv löschen</translation>
    </message>
    <message>
        <source>Delete file(s) from archive</source>
        <translation>Datei(en) aus dem Archiv löschen</translation>
    </message>
    <message>
        <source>~View...</source>
        <translation>~Anzeigen...</translation>
    </message>
    <message>
        <source>View the selected file or files</source>
        <translation>Die markierte(n) Datei(en) anzeigen</translation>
    </message>
    <message>
        <source>View the selected file(s)</source>
        <translation>Markierte Datei(en) anzeigen</translation>
    </message>
    <message>
        <source>~Extract...</source>
        <translation>~Entpacken...</translation>
    </message>
    <message>
        <source>Extract files from the archive</source>
        <translation>Dateien aus dem Archiv entpacken</translation>
    </message>
    <message>
        <source>Extract the selected file(s)</source>
        <translation>Markierte Datei(en) entpacken</translation>
    </message>
    <message>
        <source>Make EXE ~file</source>
        <translation>E~XE-Datei erstellen</translation>
    </message>
    <message>
        <source>Create an .EXE file</source>
        <translation>Eine .EXE-Datei erstellen</translation>
    </message>
    <message>
        <source>~Select All</source>
        <translation>Alles ~markieren</translation>
    </message>
    <message>
        <source>Deselect A~ll</source>
        <translation>Alle ab~wählen</translation>
    </message>
    <message>
        <source>~Folder view</source>
        <translation>~Ordneransicht</translation>
    </message>
    <message>
        <source>Show one folder at a time or every entry in one list</source>
        <translation>Einen Ordner nach dem anderen oder alle Einträge in einer Liste zeigen</translation>
    </message>
    <message>
        <source>Show the archive folder by folder</source>
        <translation>Das Archiv Ordner für Ordner zeigen</translation>
    </message>
    <message>
        <source>Filte~r by name...</source>
        <translation>Nach Namen ~filtern...</translation>
    </message>
    <message>
        <source>Show only the entries whose names hold a text</source>
        <translation>Nur die Einträge zeigen, deren Namen einen Text enthalten</translation>
    </message>
    <message>
        <source>~Cancel</source>
        <translation>Abb~rechen</translation>
    </message>
    <message>
        <source>Stop the running archiver</source>
        <translation>Das laufende Archivprogramm anhalten</translation>
    </message>
    <message>
        <source>~Options</source>
        <translation>~Optionen</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Programmoptionen</translation>
    </message>
    <message>
        <source>~Settings...</source>
        <translation>~Einstellungen...</translation>
    </message>
    <message>
        <source>View/change program settings</source>
        <translation>Programmeinstellungen anzeigen/ändern</translation>
    </message>
    <message>
        <source>~Archivers...</source>
        <translation>~Archivprogramme...</translation>
    </message>
    <message>
        <source>Select archive programs</source>
        <translation>Archivprogramme auswählen</translation>
    </message>
    <message>
        <source>Archiver ~output...</source>
        <translation>Archivprogramm-A~usgabe...</translation>
    </message>
    <message>
        <source>Show the last command and what the archiver printed</source>
        <translation>Den letzten Befehl und die Ausgabe des Archivprogramms zeigen</translation>
    </message>
    <message>
        <source>~Help</source>
        <translation>~Hilfe</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menü Hilfe</translation>
    </message>
    <message>
        <source>~Introduction</source>
        <translation>~Einführung</translation>
    </message>
    <message>
        <source>View help on Pelzor</source>
        <translation>Hilfe zu Pelzor anzeigen</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>~About...</source>
        <translation>Ü~ber...</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>~Open</source>
        <translation>Ö~ffnen</translation>
    </message>
    <message>
        <source>%1 archives cannot be added to here.</source>
        <translation>Zu %1-Archiven kann hier nichts hinzugefügt werden.</translation>
    </message>
    <message>
        <source>%1 archives cannot be deleted from here.</source>
        <translation>Aus %1-Archiven kann hier nichts gelöscht werden.</translation>
    </message>
    <message>
        <source>%1 archives cannot be made self-extracting here.</source>
        <translation>%1-Archive können hier nicht selbstentpackend gemacht werden.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Keine Dateien markiert.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Nicht genug freier Platz</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Specified extract directory not found. Create it?</source>
        <translation>Der angegebene Zielordner zum Entpacken fehlt. Anlegen?</translation>
    </message>
    <message>
        <source>Unable to create directory.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to extract %2 to view.</source>
        <translation>In %1 ist nicht genug freier Platz, um %2 zum Anzeigen zu entpacken.</translation>
    </message>
    <message>
        <source>Archive file selected. spawning...</source>
        <translation>Archivdatei gewählt, wird gestartet...</translation>
    </message>
    <message>
        <source>Unable to start a new process to view '%1'.</source>
        <translation>Zum Anzeigen von '%1' kann kein neuer Prozess gestartet werden.</translation>
    </message>
    <message>
        <source>Unable to open viewer on '%1'.</source>
        <translation>Der Betrachter kann '%1' nicht öffnen.</translation>
    </message>
    <message>
        <source>Whoa!</source>
        <translation>Vorsicht!</translation>
    </message>
    <message>
        <source>%1 is a program. Are you sure you want to just run it?</source>
        <translation>%1 ist ein Programm. Wollen Sie es wirklich einfach ausführen?</translation>
    </message>
    <message>
        <source>Unable to view/edit %1.</source>
        <translation>%1 kann nicht angezeigt/bearbeitet werden.</translation>
    </message>
    <message>
        <source>%1 is a directory and is not viewed.</source>
        <translation>%1 ist ein Ordner und wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>Unable to extract %1 to view.</source>
        <translation>%1 kann zum Anzeigen nicht entpackt werden.</translation>
    </message>
    <message>
        <source>%1 is a link or a directory, not a file, and is not viewed.</source>
        <translation>%1 ist ein Link oder ein Ordner, keine Datei, und wird nicht angezeigt.</translation>
    </message>
    <message>
        <source>Extracting '%1' to view...</source>
        <translation>'%1' wird zum Anzeigen entpackt...</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <translation>
            <numerusform>%1 von %n Eintrag</numerusform>
            <numerusform>%1 von %n Einträgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>, %n markiert</numerusform>
            <numerusform>, %n markiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Listing: %n entries so far</source>
        <translation>
            <numerusform>Liste: bisher %n Eintrag</numerusform>
            <numerusform>Liste: bisher %n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: the list is incomplete, only %n entries were listed</source>
        <translation>
            <numerusform>Abgebrochen: Die Liste ist unvollständig, nur %n Eintrag wurde aufgelistet</numerusform>
            <numerusform>Abgebrochen: Die Liste ist unvollständig, nur %n Einträge wurden aufgelistet</numerusform>
        </translation>
    </message>
    <message>
        <source>This waits for the whole list: the archive is still being listed (Esc stops it).</source>
        <translation>Dies wartet auf die ganze Liste: Das Archiv wird noch aufgelistet (Esc bricht ab).</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Pelzor</source>
        <translation>Pelzor</translation>
    </message>
    <message>
        <source>Copyright 2026 the Pelzor developers</source>
        <translation>Copyright 2026 die Pelzor-Entwickler</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>Technische Unterstützung</translation>
    </message>
    <message>
        <source>Report problems to the Pelzor project's issue tracker</source>
        <translation>Melden Sie Probleme im Fehlerverfolgungssystem des Pelzor-Projekts</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
idw_About</source>
        <translation>Dialogfenster kann nicht angezeigt werden:
idw_About</translation>
    </message>
    <message>
        <source>~Files to add:</source>
        <translation>Hinzuzufügende ~Dateien:</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Fol~der...</source>
        <translation>~Ordner...</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>~Add</source>
        <translation>~Hinzufügen</translation>
    </message>
    <message>
        <source>F~reshen</source>
        <translation>~Auffrischen</translation>
    </message>
    <message>
        <source>~Update</source>
        <translation>Akt~ualisieren</translation>
    </message>
    <message>
        <source>~Move files</source>
        <translation>Dateien ~verschieben</translation>
    </message>
    <message>
        <source>Save ~EAs</source>
        <translation>~EAs speichern</translation>
    </message>
    <message>
        <source>Compress for:</source>
        <translation>Komprimieren auf:</translation>
    </message>
    <message>
        <source>Si~ze</source>
        <translation>~Größe</translation>
    </message>
    <message>
        <source>S~peed</source>
        <translation>Ges~chwindigkeit</translation>
    </message>
    <message>
        <source>Subdirectories:</source>
        <translation>Unterordner:</translation>
    </message>
    <message>
        <source>~Collect</source>
        <translation>~Sammeln</translation>
    </message>
    <message>
        <source>S~tore </source>
        <translation>~Pfade speichern </translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Verschlüsselung:</translation>
    </message>
    <message>
        <source>Encrypt with a pass~word...</source>
        <translation>Mit ~Kennwort verschlüsseln...</translation>
    </message>
    <message>
        <source>Encrypt file ~names too</source>
        <translation>Auch Datei~namen verschlüsseln</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Add Files to archive</source>
        <translation>Dateien zum Archiv hinzufügen</translation>
    </message>
    <message>
        <source>No files specified.</source>
        <translation>Keine Dateien angegeben.</translation>
    </message>
    <message>
        <source>~ZIP:</source>
        <translation>~ZIP:</translation>
    </message>
    <message>
        <source>~UnZIP:</source>
        <translation>~UnZIP:</translation>
    </message>
    <message>
        <source>~InfoZip</source>
        <translation>~InfoZip</translation>
    </message>
    <message>
        <source>~LZH:</source>
        <translation>~LZH:</translation>
    </message>
    <message>
        <source>LZH ~Lister (Unix LHa):</source>
        <translation>LZH-~Auflister (Unix LHa):</translation>
    </message>
    <message>
        <source>LZH Self-e~xtractor (Full Path):</source>
        <translation>LZH-Selbstent~packer (voller Pfad):</translation>
    </message>
    <message>
        <source>Archivers</source>
        <translation>Archivprogramme</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Ein Programm auswählen</translation>
    </message>
    <message>
        <source>Archiver</source>
        <translation>Archivprogramm</translation>
    </message>
    <message>
        <source>Is this InfoZIP?</source>
        <translation>Ist das InfoZIP?</translation>
    </message>
    <message>
        <source>Is this PKUnZIP?</source>
        <translation>Ist das PKUnZIP?</translation>
    </message>
    <message>
        <source>~Selected files</source>
        <translation>~Markierte Dateien</translation>
    </message>
    <message>
        <source>~Files:</source>
        <translation>~Dateien:</translation>
    </message>
    <message>
        <source>~Whole archive</source>
        <translation>~Ganzes Archiv</translation>
    </message>
    <message>
        <source>Delete files from archive</source>
        <translation>Dateien aus dem Archiv löschen</translation>
    </message>
    <message>
        <source>Delete Archive</source>
        <translation>Archiv löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the whole archive?</source>
        <translation>Wollen Sie wirklich das ganze Archiv löschen?</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to create directory.</source>
        <translation>Der Ordner kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>~All files</source>
        <translation>~Alle Dateien</translation>
    </message>
    <message>
        <source>E~xtract to:</source>
        <translation>~Entpacken nach:</translation>
    </message>
    <message>
        <source>~Browse...</source>
        <translation>Durch~suchen...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Into a folder named after the archive</source>
        <translation>In einen Ordner mit dem Namen des Archivs</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>~Newer files only</source>
        <translation>Nur ~neuere Dateien</translation>
    </message>
    <message>
        <source>~Restore Subdirectories</source>
        <translation>~Unterordner wiederherstellen</translation>
    </message>
    <message>
        <source>Restore ~EAs</source>
        <translation>EAs wieder~herstellen</translation>
    </message>
    <message>
        <source>Extract files from archive</source>
        <translation>Dateien aus dem Archiv entpacken</translation>
    </message>
    <message>
        <source>~Specify a filename (Full path):</source>
        <translation>~Dateiname angeben (voller Pfad):</translation>
    </message>
    <message>
        <source>New archive</source>
        <translation>Neues Archiv</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>The password given was wrong. Try again.</source>
        <translation>Das Kennwort war falsch. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>~Password:</source>
        <translation>~Kennwort:</translation>
    </message>
    <message>
        <source>~Confirm password:</source>
        <translation>Kennwort ~bestätigen:</translation>
    </message>
    <message>
        <source>~Show password</source>
        <translation>Kennwort ~anzeigen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Öffnen:</translation>
    </message>
    <message>
        <source>~Default Open directory: </source>
        <translation>~Ordner zum Öffnen: </translation>
    </message>
    <message>
        <source>Extract:</source>
        <translation>Entpacken:</translation>
    </message>
    <message>
        <source>D~efault extract directory: </source>
        <translation>~Zielordner zum Entpacken: </translation>
    </message>
    <message>
        <source>Default to ~current directory</source>
        <translation>~Aktuellen Ordner verwenden</translation>
    </message>
    <message>
        <source>~Show extracted files in a folder</source>
        <translation>Entpackte Dateien im ~Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Listbox ~Style:</source>
        <translation>~Listenauswahl:</translation>
    </message>
    <message>
        <source>E~xtended Select</source>
        <translation>~Erweiterte Auswahl</translation>
    </message>
    <message>
        <source>~Multi-Select</source>
        <translation>~Mehrfachauswahl</translation>
    </message>
    <message>
        <source>~Viewer:</source>
        <translation>~Betrachter:</translation>
    </message>
    <message>
        <source>~Internal</source>
        <translation>~Intern</translation>
    </message>
    <message>
        <source>Associated ~Program</source>
        <translation>Zugeordnetes ~Programm</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tastatur:</translation>
    </message>
    <message>
        <source>Des~ktop (Ctrl+A selects all, Ctrl+Q quits)</source>
        <translation>Des~ktop (Strg+A wählt alles, Strg+Q beendet)</translation>
    </message>
    <message>
        <source>C~lassic (Ctrl+A adds, Ctrl+C closes)</source>
        <translation>Kla~ssisch (Strg+A fügt hinzu, Strg+C schließt)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1
is a DOS program, and not supported in this release.</source>
        <translation>%1
ist ein DOS-Programm und wird in dieser Version nicht unterstützt.</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
%1</source>
        <translation>Dialogfenster kann nicht angezeigt werden:
%1</translation>
    </message>
    <message>
        <source>Specified output directory not found. Create it?</source>
        <translation>Der angegebene Zielordner fehlt. Anlegen?</translation>
    </message>
    <message>
        <source>'%1'
is not a known file type.</source>
        <translation>'%1'
ist keine bekannte Dateiart.</translation>
    </message>
    <message>
        <source>Specified input directory not found. Create it?</source>
        <translation>Der angegebene Ordner fehlt. Anlegen?</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Help not available.</source>
        <translation>Hilfe ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unable to display Help!</source>
        <translation>Die Hilfe kann nicht angezeigt werden!</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>~Copy</source>
        <translation>~Kopieren</translation>
    </message>
    <message>
        <source>~Search...</source>
        <translation>~Suchen...</translation>
    </message>
    <message>
        <source>~Again</source>
        <translation>~Weitersuchen</translation>
    </message>
    <message>
        <source>E~xit</source>
        <translation>~Beenden</translation>
    </message>
    <message>
        <source>~Search text:</source>
        <translation>~Suchtext:</translation>
    </message>
    <message>
        <source>Match ~Case</source>
        <translation>~Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>~Viewer</source>
        <translation>~Betrachter</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Cl~ose</source>
        <translation>~Fermer</translation>
    </message>
    <message>
        <source>Open an Archive</source>
        <translation>Ouvrir une archive</translation>
    </message>
    <message>
        <source>%1
is not a known archive type.</source>
        <translation>%1
n&apos;est pas un type d&apos;archive connu.</translation>
    </message>
    <message>
        <source>Getting file list...</source>
        <translation>Lecture de la liste des fichiers...</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Fermeture</translation>
    </message>
    <message>
        <source>Adding files...</source>
        <translation>Ajout des fichiers...</translation>
    </message>
    <message>
        <source>Moved %1 to the trash.</source>
        <translation>%1 a été mis à la corbeille.</translation>
    </message>
    <message>
        <source>%1 was deleted for good: there is no trash for it.</source>
        <translation>%1 a été supprimé définitivement : il n&apos;y a pas de corbeille pour lui.</translation>
    </message>
    <message>
        <source>Unable to delete %1.</source>
        <translation>Impossible de supprimer %1.</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>Suppression des fichiers...</translation>
    </message>
    <message>
        <source>Extracting files...</source>
        <translation>Extraction des fichiers...</translation>
    </message>
    <message>
        <source>Creating EXE file...</source>
        <translation>Création du fichier EXE...</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>~File</source>
        <translation>~Fichier</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Opérations sur les fichiers</translation>
    </message>
    <message>
        <source>~New...</source>
        <translation>~Nouveau...</translation>
    </message>
    <message>
        <source>Create a new archive</source>
        <translation>Créer une nouvelle archive</translation>
    </message>
    <message>
        <source>Create a new archive file</source>
        <translation>Créer un nouveau fichier d&apos;archive</translation>
    </message>
    <message>
        <source>~Open...</source>
        <translation>~Ouvrir...</translation>
    </message>
    <message>
        <source>Open an archive file</source>
        <translation>Ouvrir un fichier d&apos;archive</translation>
    </message>
    <message>
        <source>Open an existing archive</source>
        <translation>Ouvrir une archive existante</translation>
    </message>
    <message>
        <source>~Reload</source>
        <translation>~Recharger</translation>
    </message>
    <message>
        <source>List the archive again</source>
        <translation>Relister l&apos;archive</translation>
    </message>
    <message>
        <source>~Close</source>
        <translation>~Fermer</translation>
    </message>
    <message>
        <source>Close the current file</source>
        <translation>Fermer le fichier courant</translation>
    </message>
    <message>
        <source>E~xit</source>
        <translation>~Quitter</translation>
    </message>
    <message>
        <source>Exit Pelzor</source>
        <translation>Quitter Pelzor</translation>
    </message>
    <message>
        <source>Exit this application</source>
        <translation>Quitter cette application</translation>
    </message>
    <message>
        <source>~Action</source>
        <translation>A~ction</translation>
    </message>
    <message>
        <source>Action menu</source>
        <translation>Menu Action</translation>
    </message>
    <message>
        <source>~Add files...</source>
        <translation>~Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>Add files to the archive</source>
        <translation>Ajouter des fichiers à l&apos;archive</translation>
    </message>
    <message>
        <source>Add file(s) to archive</source>
        <translation>Ajouter des fichiers à l&apos;archive</translation>
    </message>
    <message>
        <source>~Delete files...</source>
        <translation>~Supprimer des fichiers...</translation>
    </message>
    <message>
        <source>Delete files from the archive</source>
        <translation>Supprimer des fichiers de l&apos;archive</translation>
    </message>
    <message>
        <source>Delete file(s) from archive</source>
        <translation>Supprimer des fichiers de l&apos;archive</translation>
    </message>
    <message>
        <source>~View...</source>
        <translation>~Visualiser...</translation>
    </message>
    <message>
        <source>View the selected file or files</source>
        <translation>Afficher le ou les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>View the selected file(s)</source>
        <translation>Afficher les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>~Extract...</source>
        <translation>~Extraire...</translation>
    </message>
    <message>
        <source>Extract files from the archive</source>
        <translation>Extraire des fichiers de l&apos;archive</translation>
    </message>
    <message>
        <source>Extract the selected file(s)</source>
        <translation>Extraire les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Extract ~here</source>
        <translation>Extraire ~ici</translation>
    </message>
    <message>
        <source>Extract every entry beside the archive, into a folder of its own when it holds several</source>
        <translation>Extraire toutes les entrées à côté de l'archive, dans un dossier à part si elle en contient plusieurs</translation>
    </message>
    <message>
        <source>Make EXE ~file</source>
        <translation>Créer un fichier E~XE</translation>
    </message>
    <message>
        <source>Create an .EXE file</source>
        <translation>Créer un fichier .EXE</translation>
    </message>
    <message>
        <source>~Select All</source>
        <translation>~Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect A~ll</source>
        <translation>Tout ~désélectionner</translation>
    </message>
    <message>
        <source>~Folder view</source>
        <translation>Vue par d~ossiers</translation>
    </message>
    <message>
        <source>Show one folder at a time or every entry in one list</source>
        <translation>Afficher un dossier à la fois ou toutes les entrées en une seule liste</translation>
    </message>
    <message>
        <source>Show the archive folder by folder</source>
        <translation>Afficher l&apos;archive dossier par dossier</translation>
    </message>
    <message>
        <source>Filte~r by name...</source>
        <translation>Filt~rer par nom...</translation>
    </message>
    <message>
        <source>Show only the entries whose names hold a text</source>
        <translation>Afficher seulement les entrées dont le nom contient un texte</translation>
    </message>
    <message>
        <source>~Cancel</source>
        <translation>Ann~uler</translation>
    </message>
    <message>
        <source>Stop the running archiver</source>
        <translation>Arrêter l&apos;archiveur en cours</translation>
    </message>
    <message>
        <source>~Options</source>
        <translation>~Options</translation>
    </message>
    <message>
        <source>Program options</source>
        <translation>Options du programme</translation>
    </message>
    <message>
        <source>~Settings...</source>
        <translation>~Paramètres...</translation>
    </message>
    <message>
        <source>View/change program settings</source>
        <translation>Voir/modifier les paramètres du programme</translation>
    </message>
    <message>
        <source>~Archivers...</source>
        <translation>Programmes d&apos;~archivage...</translation>
    </message>
    <message>
        <source>Select archive programs</source>
        <translation>Choisir les programmes d&apos;archivage</translation>
    </message>
    <message>
        <source>Archiver ~output...</source>
        <translation>~Sortie de l&apos;archiveur...</translation>
    </message>
    <message>
        <source>Show the last command and what the archiver printed</source>
        <translation>Afficher la dernière commande et ce que l&apos;archiveur a affiché</translation>
    </message>
    <message>
        <source>~Help</source>
        <translation>~Aide</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Aide</translation>
    </message>
    <message>
        <source>~Introduction</source>
        <translation>~Introduction</translation>
    </message>
    <message>
        <source>View help on Pelzor</source>
        <translation>Afficher l&apos;aide de Pelzor</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>~About...</source>
        <translation>À ~propos...</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>~Open</source>
        <translation>~Ouvrir</translation>
    </message>
    <message>
        <source>%1 archives cannot be added to here.</source>
        <translation>Impossible ici d&apos;ajouter à des archives %1.</translation>
    </message>
    <message>
        <source>%1 archives cannot be deleted from here.</source>
        <translation>Impossible ici de supprimer dans des archives %1.</translation>
    </message>
    <message>
        <source>%1 archives cannot be made self-extracting here.</source>
        <translation>Impossible ici de rendre des archives %1 auto-extractibles.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Aucun fichier sélectionné.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Not enough free space</source>
        <translation>Pas assez d&apos;espace libre</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>Specified extract directory not found. Create it?</source>
        <translation>Le dossier d&apos;extraction indiqué est introuvable. Le créer ?</translation>
    </message>
    <message>
        <source>Unable to create directory.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>There is not enough free space in %1 to extract %2 to view.</source>
        <translation>Il n&apos;y a pas assez d&apos;espace libre dans %1 pour extraire %2 afin de l&apos;afficher.</translation>
    </message>
    <message>
        <source>Archive file selected. spawning...</source>
        <translation>Fichier d&apos;archive sélectionné, lancement...</translation>
    </message>
    <message>
        <source>Unable to start a new process to view &apos;%1&apos;.</source>
        <translation>Impossible de lancer un nouveau processus pour afficher « %1 ».</translation>
    </message>
    <message>
        <source>Unable to open viewer on &apos;%1&apos;.</source>
        <translation>Impossible d&apos;ouvrir la visionneuse sur « %1 ».</translation>
    </message>
    <message>
        <source>Whoa!</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>%1 is a program. Are you sure you want to just run it?</source>
        <translation>%1 est un programme. Voulez-vous vraiment simplement l&apos;exécuter ?</translation>
    </message>
    <message>
        <source>Unable to view/edit %1.</source>
        <translation>Impossible d&apos;afficher/modifier %1.</translation>
    </message>
    <message>
        <source>%1 is a directory and is not viewed.</source>
        <translation>%1 est un dossier et n&apos;est pas affiché.</translation>
    </message>
    <message>
        <source>Unable to extract %1 to view.</source>
        <translation>Impossible d&apos;extraire %1 pour l&apos;afficher.</translation>
    </message>
    <message>
        <source>%1 is a link or a directory, not a file, and is not viewed.</source>
        <translation>%1 est un lien ou un dossier, pas un fichier, et n&apos;est pas affiché.</translation>
    </message>
    <message>
        <source>Extracting &apos;%1&apos; to view...</source>
        <translation>Extraction de « %1 » pour l&apos;afficher...</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n entries</source>
        <translation>
            <numerusform>%1 sur %n entrée</numerusform>
            <numerusform>%1 sur %n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n selected</source>
        <translation>
            <numerusform>, %n sélectionnée</numerusform>
            <numerusform>, %n sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>~Test archive</source>
        <translation>Tester l'ar~chive</translation>
    </message>
    <message>
        <source>Check the archive, or the selected entries, for damage</source>
        <translation>Vérifier que l'archive, ou les entrées sélectionnées, ne sont pas endommagées</translation>
    </message>
    <message>
        <source>Testing the archive...</source>
        <translation>Test de l'archive...</translation>
    </message>
    <message>
        <source>%1 archives cannot be tested here.</source>
        <translation>Les archives %1 ne peuvent pas être testées ici.</translation>
    </message>
    <message>
        <source>%1
is no longer there; it was taken off the list of recent archives.</source>
        <translation>%1
n'existe plus ; il a été retiré de la liste des archives récentes.</translation>
    </message>
    <message>
        <source>The desktop's list of recent files was not changed: %1</source>
        <translation>La liste des fichiers récents du bureau n'a pas été modifiée : %1</translation>
    </message>
    <message>
        <source>The program tests whole archives only: the whole archive was tested.</source>
        <translation>Le programme ne teste que des archives entières : toute l'archive a été testée.</translation>
    </message>
    <message>
        <source>The test found these entries damaged, or could not read them:</source>
        <translation>Le test a trouvé ces entrées endommagées, ou n'a pas pu les lire :</translation>
    </message>
    <message numerus="yes">
        <source>Tested %n entries: no errors.</source>
        <translation>
            <numerusform>%n entrée testée : aucune erreur.</numerusform>
            <numerusform>%n entrées testées : aucune erreur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tested %n entries: %1 bad.</source>
        <translation>
            <numerusform>%n entrée testée : %1 en erreur.</numerusform>
            <numerusform>%n entrées testées : %1 en erreur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>No archive file specified.</source>
        <translation>Aucun fichier d&apos;archive indiqué.</translation>
    </message>
    <message>
        <source>No list file specified.</source>
        <translation>Aucun fichier de liste indiqué.</translation>
    </message>
    <message>
        <source>Unknown archive type.</source>
        <translation>Type d&apos;archive inconnu.</translation>
    </message>
    <message>
        <source>Unable to build file list.</source>
        <translation>Impossible de construire la liste des fichiers.</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visionneuse</translation>
    </message>
    <message>
        <source>Unable to open %1, error code = %2</source>
        <translation>Impossible d&apos;ouvrir %1, code d&apos;erreur = %2</translation>
    </message>
    <message>
        <source>Could not tell which entries are encrypted: %1</source>
        <translation>Impossible de savoir quelles entrées sont chiffrées : %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Archiver output</source>
        <translation>Sortie de l&apos;archiveur</translation>
    </message>
    <message>
        <source>No archiver has run yet.</source>
        <translation>Aucun archiveur n&apos;a encore été lancé.</translation>
    </message>
    <message>
        <source>encrypted</source>
        <translation>chiffré</translation>
    </message>
    <message>
        <source>Archive contents</source>
        <translation>Contenu de l&apos;archive</translation>
    </message>
    <message>
        <source>Drops of more than 100 files are not allowed;
Ignoring every file over 100.</source>
        <translation>Il est impossible de déposer plus de 100 fichiers ;
les fichiers au-delà de 100 sont ignorés.</translation>
    </message>
    <message>
        <source>Extracting file(s), please wait...</source>
        <translation>Extraction du ou des fichiers, veuillez patienter...</translation>
    </message>
    <message>
        <source>Unable to extract the selected files.</source>
        <translation>Impossible d&apos;extraire les fichiers sélectionnés.</translation>
    </message>
    <message>
        <source>Unable to complete the drag operation.</source>
        <translation>Impossible de terminer le glisser-déposer.</translation>
    </message>
    <message>
        <source>A folder cannot be viewed: Enter opens it.</source>
        <translation>Un dossier ne peut pas être affiché : Entrée l&apos;ouvre.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Nothing was extracted: every file was skipped.</source>
        <translation>Rien n&apos;a été extrait : tous les fichiers ont été ignorés.</translation>
    </message>
    <message>
        <source>The entries to extract take %1, but only %2 are free on the disk of %3.

Extract anyway?</source>
        <translation>Les entrées à extraire occupent %1, mais seuls %2 sont libres sur le disque de %3.

Extraire quand même ?</translation>
    </message>
    <message>
        <source>Unable to create a private work directory.</source>
        <translation>Impossible de créer un dossier de travail privé.</translation>
    </message>
    <message>
        <source>Unable to initialize Pelzor.</source>
        <translation>Impossible d&apos;initialiser Pelzor.</translation>
    </message>
</context>
<context>
    <name>app::FolderPane</name>
    <message>
        <source>Archive folder</source>
        <translation>Dossier de l&apos;archive</translation>
    </message>
    <message>
        <source>Part of a name; Esc closes</source>
        <translation>Partie d&apos;un nom ; Échap ferme</translation>
    </message>
</context>
<context>
    <name>app::ListedScope</name>
    <message>
        <source>Getting file list</source>
        <translation>Lecture de la liste des fichiers</translation>
    </message>
    <message>
        <source>Unable to open this archive.</source>
        <translation>Impossible d&apos;ouvrir cette archive.</translation>
    </message>
    <message>
        <source>An error occurred opening %1:
%2</source>
        <translation>Une erreur s&apos;est produite à l&apos;ouverture de %1 :
%2</translation>
    </message>
    <message>
        <source>Looking for encrypted entries</source>
        <translation>Recherche des entrées chiffrées</translation>
    </message>
    <message>
        <source>Adding</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Unable to add the specified files.</source>
        <translation>Impossible d&apos;ajouter les fichiers indiqués.</translation>
    </message>
    <message>
        <source>An error adding files to %1.</source>
        <translation>Erreur lors de l&apos;ajout de fichiers à %1.</translation>
    </message>
    <message>
        <source>Added %1 to %2</source>
        <translation>Ajout terminé : %1 dans %2</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Unable to delete the specified files.</source>
        <translation>Impossible de supprimer les fichiers indiqués.</translation>
    </message>
    <message>
        <source>An error occurred deleting files from %1.</source>
        <translation>Une erreur s&apos;est produite lors de la suppression de fichiers de %1.</translation>
    </message>
    <message>
        <source>Testing</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Unable to test this archive.</source>
        <translation>Impossible de tester cette archive.</translation>
    </message>
    <message>
        <source>An error occurred testing %1.</source>
        <translation>Une erreur s&apos;est produite lors du test de %1.</translation>
    </message>
    <message>
        <source>Deleted %1 from %2</source>
        <translation>Suppression terminée : %1 de %2</translation>
    </message>
    <message>
        <source>Extracting</source>
        <translation>Extraction</translation>
    </message>
    <message>
        <source>Unable to extract the specified files.</source>
        <translation>Impossible d&apos;extraire les fichiers indiqués.</translation>
    </message>
    <message>
        <source>An error occurred extracting files from %1.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;extraction de fichiers de %1.</translation>
    </message>
    <message>
        <source>Extracted %1 to %2</source>
        <translation>Extraction terminée : %1 vers %2</translation>
    </message>
    <message>
        <source>Creating EXE file</source>
        <translation>Création du fichier EXE</translation>
    </message>
    <message>
        <source>Unable to create an .EXE file from this archive.</source>
        <translation>Impossible de créer un fichier .EXE à partir de cette archive.</translation>
    </message>
    <message>
        <source>An error occurred making an EXE file from %1.</source>
        <translation>Une erreur s&apos;est produite lors de la création d&apos;un fichier EXE à partir de %1.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Traitement</translation>
    </message>
</context>
<context>
    <name>archivers</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Unable to start &quot;%1&quot;: %2.</source>
        <translation>Impossible de lancer « %1 » : %2.</translation>
    </message>
    <message>
        <source>It comes with the Debian package &quot;%1&quot;.</source>
        <translation>Il est fourni par le paquet Debian « %1 ».</translation>
    </message>
    <message>
        <source>Unable to wait for &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;attendre « %1 » : %2.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2 (%3).</source>
        <translation>%1 a été arrêté par le signal %2 (%3).</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2.</source>
        <translation>%1 s&apos;est terminé avec le code de retour %2.</translation>
    </message>
    <message>
        <source>%1 archives cannot be added to here (%2).</source>
        <translation>Impossible ici d&apos;ajouter à des archives %1 (%2).</translation>
    </message>
    <message>
        <source>%1 archives cannot be deleted from here (%2).</source>
        <translation>Impossible ici de supprimer dans des archives %1 (%2).</translation>
    </message>
    <message>
        <source>%1 archives cannot be tested here (%2).</source>
        <translation>Impossible ici de tester des archives %1 (%2).</translation>
    </message>
    <message>
        <source>%1 archives cannot be made self-extracting here (%2).</source>
        <translation>Impossible ici de rendre des archives %1 auto-extractibles (%2).</translation>
    </message>
    <message>
        <source>Unable to make a working copy beside %1: %2.</source>
        <translation>Impossible de créer une copie de travail à côté de %1 : %2.</translation>
    </message>
    <message>
        <source>Unable to copy %1: %2.</source>
        <translation>Impossible de copier %1 : %2.</translation>
    </message>
    <message>
        <source>Unable to replace %1: %2.</source>
        <translation>Impossible de remplacer %1 : %2.</translation>
    </message>
    <message>
        <source>These entries did not come out whole and were removed:</source>
        <translation>Ces entrées n&apos;ont pas été extraites entières et ont été supprimées :</translation>
    </message>
    <message>
        <source>zip uses the classic ZIP encryption, which is weak: common tools read such files without the password.</source>
        <translation>zip utilise le chiffrement ZIP classique, qui est faible : des outils courants lisent ces fichiers sans le mot de passe.</translation>
    </message>
    <message>
        <source>Unable to read the list file %1: %2.</source>
        <translation>Impossible de lire le fichier de liste %1 : %2.</translation>
    </message>
    <message>
        <source>The list file %1 is not a regular file; nothing was added.</source>
        <translation>Le fichier de liste %1 n&apos;est pas un fichier ordinaire ; rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The list file %1 is larger than 16 MiB; nothing was added.</source>
        <translation>Le fichier de liste %1 dépasse 16 Mio ; rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The list file %1 names no files.</source>
        <translation>Le fichier de liste %1 ne nomme aucun fichier.</translation>
    </message>
    <message>
        <source>Unable to write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; would also extract &quot;%2&quot;: the LHA lister reads &apos;*&apos; and &apos;?&apos; in names as wildcards.
Nothing was extracted.</source>
        <translation>Le nom « %1 » extrairait aussi « %2 » : le lister LHA lit &apos;*&apos; et &apos;?&apos; dans les noms comme des jokers.
Rien n&apos;a été extrait.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; stands on %2 rows: the archiver lists a line feed in a name as &apos;%3&apos;, so the name may not be the entry&apos;s own, and it cannot pick one of them. Nothing was done.</source>
        <translation>Le nom « %1 » figure sur %2 lignes : l&apos;archiveur affiche un saut de ligne dans un nom comme &apos;%3&apos;, le nom n&apos;est donc peut-être pas celui de l&apos;entrée, et il ne peut en choisir aucune. Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is not in the archive&apos;s list; names cannot be given to this extractor as patterns. Nothing was extracted.</source>
        <translation>Le nom « %1 » ne figure pas dans la liste de l&apos;archive ; ce programme d&apos;extraction n&apos;accepte pas les noms comme motifs. Rien n&apos;a été extrait.</translation>
    </message>
    <message>
        <source>These entries are encrypted and cannot be extracted here:</source>
        <translation>Ces entrées sont chiffrées et ne peuvent pas être extraites ici :</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>Rien n&apos;a été extrait.</translation>
    </message>
    <message>
        <source>Less than %1 MiB were left free on the disk of %2; the extraction was stopped and the part written removed.</source>
        <translation>Il restait moins de %1 Mio libres sur le disque de %2 ; l&apos;extraction a été arrêtée et la partie écrite supprimée.</translation>
    </message>
    <message>
        <source>The archive is encrypted: the archiver asked for a password and had no one to ask.
%1</source>
        <translation>L&apos;archive est chiffrée : l&apos;archiveur a demandé un mot de passe et personne ne pouvait le saisir.
%1</translation>
    </message>
    <message>
        <source>Encrypting needs a password, and there is no one to ask for it.</source>
        <translation>Le chiffrement demande un mot de passe, et personne ne peut le saisir.</translation>
    </message>
    <message>
        <source>No self-extractor stub is set (&quot;LHSEFile&quot;).</source>
        <translation>Aucun module d&apos;auto-extraction n&apos;est défini (« LHSEFile »).</translation>
    </message>
    <message>
        <source>Unable to join %1 and %2 into %3.</source>
        <translation>Impossible de réunir %1 et %2 dans %3.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Sorry, no InfoZIP facilities exist for making
%1
a self-extracting file.</source>
        <translation>Désolé, InfoZIP n&apos;offre aucun moyen de faire de
%1
un fichier auto-extractible.</translation>
    </message>
    <message>
        <source>7z encrypts with AES-256.</source>
        <translation>7z chiffre en AES-256.</translation>
    </message>
    <message>
        <source>A compressed file holds one file: there is nothing to add or delete.</source>
        <translation>Un fichier compressé contient un seul fichier : il n&apos;y a rien à ajouter ni à supprimer.</translation>
    </message>
    <message>
        <source>The compressed file&apos;s one entry is not in its list: list it again. Nothing was extracted.</source>
        <translation>L&apos;unique entrée du fichier compressé ne figure pas dans sa liste : relistez-le. Rien n&apos;a été extrait.</translation>
    </message>
    <message>
        <source>Unable to write in %1: %2.</source>
        <translation>Impossible d&apos;écrire dans %1 : %2.</translation>
    </message>
    <message>
        <source>Unable to write %1: %2.</source>
        <translation>Impossible d&apos;écrire %1 : %2.</translation>
    </message>
    <message>
        <source>tar has no way to move files into an archive and remove them only once the archive is written.</source>
        <translation>tar ne sait pas déplacer des fichiers dans une archive en ne les supprimant qu&apos;une fois l&apos;archive écrite.</translation>
    </message>
    <message>
        <source>unar takes a password only on its command line, where every user of the machine could read it while it runs.</source>
        <translation>unar ne prend un mot de passe que sur sa ligne de commande, où tout utilisateur de la machine pourrait le lire pendant qu&apos;il s&apos;exécute.</translation>
    </message>
    <message>
        <source>RAR archives are read only: no free program on Debian writes them.</source>
        <translation>Les archives RAR sont en lecture seule : aucun programme libre de Debian ne les écrit.</translation>
    </message>
    <message numerus="yes">
        <source>Listing: %n entries so far</source>
        <translation>
            <numerusform>Liste : %n entrée jusqu’ici</numerusform>
            <numerusform>Liste : %n entrées jusqu’ici</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Cancelled: the list is incomplete, only %n entries were listed</source>
        <translation>
            <numerusform>Annulé : la liste est incomplète, seule %n entrée a été listée</numerusform>
            <numerusform>Annulé : la liste est incomplète, seules %n entrées ont été listées</numerusform>
        </translation>
    </message>
    <message>
        <source>This waits for the whole list: the archive is still being listed (Esc stops it).</source>
        <translation>Ceci attend la liste complète : l’archive est encore en cours de lecture (Échap l’arrête).</translation>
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
        <translation>Copyright 2026 les développeurs de Pelzor</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Report problems to the Pelzor project&apos;s issue tracker</source>
        <translation>Signalez les problèmes dans le gestionnaire de tickets du projet Pelzor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
idw_About</source>
        <translation>Impossible d&apos;afficher la boîte de dialogue :
idw_About</translation>
    </message>
    <message>
        <source>~Files to add:</source>
        <translation>~Fichiers à ajouter :</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Fol~der...</source>
        <translation>~Dossier...</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>~Add</source>
        <translation>~Ajouter</translation>
    </message>
    <message>
        <source>F~reshen</source>
        <translation>~Rafraîchir</translation>
    </message>
    <message>
        <source>~Update</source>
        <translation>~Mettre à jour</translation>
    </message>
    <message>
        <source>~Move files</source>
        <translation>Dé~placer les fichiers</translation>
    </message>
    <message>
        <source>Save ~EAs</source>
        <translation>Enregistrer les ~EA</translation>
    </message>
    <message>
        <source>Compress for:</source>
        <translation>Compresser pour :</translation>
    </message>
    <message>
        <source>Si~ze</source>
        <translation>~Taille</translation>
    </message>
    <message>
        <source>S~peed</source>
        <translation>~Vitesse</translation>
    </message>
    <message>
        <source>Subdirectories:</source>
        <translation>Sous-dossiers :</translation>
    </message>
    <message>
        <source>~Collect</source>
        <translation>~Collecter</translation>
    </message>
    <message>
        <source>S~tore </source>
        <translation>~Stocker les chemins </translation>
    </message>
    <message>
        <source>Encryption:</source>
        <translation>Chiffrement :</translation>
    </message>
    <message>
        <source>Encrypt with a pass~word...</source>
        <translation>C~hiffrer avec un mot de passe...</translation>
    </message>
    <message>
        <source>Encrypt file ~names too</source>
        <translation>Chiffrer aussi les ~noms de fichiers</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Add Files to archive</source>
        <translation>Ajouter des fichiers à l&apos;archive</translation>
    </message>
    <message>
        <source>No files specified.</source>
        <translation>Aucun fichier indiqué.</translation>
    </message>
    <message>
        <source>~ZIP:</source>
        <translation>~ZIP :</translation>
    </message>
    <message>
        <source>~UnZIP:</source>
        <translation>~UnZIP :</translation>
    </message>
    <message>
        <source>~InfoZip</source>
        <translation>~InfoZip</translation>
    </message>
    <message>
        <source>~LZH:</source>
        <translation>~LZH :</translation>
    </message>
    <message>
        <source>LZH ~Lister (Unix LHa):</source>
        <translation>Lis~teur LZH (Unix LHa) :</translation>
    </message>
    <message>
        <source>LZH Self-e~xtractor (Full Path):</source>
        <translation>~Auto-extracteur LZH (chemin complet) :</translation>
    </message>
    <message>
        <source>Archivers</source>
        <translation>Programmes d&apos;archivage</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Archiver</source>
        <translation>Archiveur</translation>
    </message>
    <message>
        <source>Is this InfoZIP?</source>
        <translation>Est-ce InfoZIP ?</translation>
    </message>
    <message>
        <source>Is this PKUnZIP?</source>
        <translation>Est-ce PKUnZIP ?</translation>
    </message>
    <message>
        <source>~Selected files</source>
        <translation>Fichiers ~sélectionnés</translation>
    </message>
    <message>
        <source>~Files:</source>
        <translation>~Fichiers :</translation>
    </message>
    <message>
        <source>~Whole archive</source>
        <translation>~Archive entière</translation>
    </message>
    <message>
        <source>Delete files from archive</source>
        <translation>Supprimer des fichiers de l&apos;archive</translation>
    </message>
    <message>
        <source>Delete Archive</source>
        <translation>Supprimer l&apos;archive</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the whole archive?</source>
        <translation>Voulez-vous vraiment supprimer toute l&apos;archive ?</translation>
    </message>
    <message>
        <source>Directory not found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>Unable to create directory.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <source>~All files</source>
        <translation>~Tous les fichiers</translation>
    </message>
    <message>
        <source>E~xtract to:</source>
        <translation>E~xtraire vers :</translation>
    </message>
    <message>
        <source>~Browse...</source>
        <translation>~Parcourir...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Into a folder named after the archive</source>
        <translation>Dans un dossier au nom de l&apos;archive</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>~Newer files only</source>
        <translation>Fichiers plus ~récents uniquement</translation>
    </message>
    <message>
        <source>~Restore Subdirectories</source>
        <translation>Restaurer les sous-~dossiers</translation>
    </message>
    <message>
        <source>Restore ~EAs</source>
        <translation>Restaurer les ~EA</translation>
    </message>
    <message>
        <source>Extract files from archive</source>
        <translation>Extraire des fichiers de l&apos;archive</translation>
    </message>
    <message>
        <source>~Specify a filename (Full path):</source>
        <translation>~Nom du fichier (chemin complet) :</translation>
    </message>
    <message>
        <source>New archive</source>
        <translation>Nouvelle archive</translation>
    </message>
    <message>
        <source>No filename specified.</source>
        <translation>Aucun nom de fichier indiqué.</translation>
    </message>
    <message>
        <source>The password given was wrong. Try again.</source>
        <translation>Le mot de passe était faux. Réessayez.</translation>
    </message>
    <message>
        <source>~Password:</source>
        <translation>~Mot de passe :</translation>
    </message>
    <message>
        <source>~Confirm password:</source>
        <translation>~Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>~Show password</source>
        <translation>~Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Open:</source>
        <translation>Ouvrir :</translation>
    </message>
    <message>
        <source>~Default Open directory: </source>
        <translation>~Dossier d&apos;ouverture par défaut : </translation>
    </message>
    <message>
        <source>Extract:</source>
        <translation>Extraire :</translation>
    </message>
    <message>
        <source>D~efault extract directory: </source>
        <translation>Dossier d&apos;e~xtraction par défaut : </translation>
    </message>
    <message>
        <source>Default to ~current directory</source>
        <translation>Utiliser le dossier ~courant</translation>
    </message>
    <message>
        <source>~Show extracted files in a folder</source>
        <translation>~Montrer les fichiers extraits dans un dossier</translation>
    </message>
    <message>
        <source>Listbox ~Style:</source>
        <translation>~Style de liste :</translation>
    </message>
    <message>
        <source>E~xtended Select</source>
        <translation>Sélection ~étendue</translation>
    </message>
    <message>
        <source>~Multi-Select</source>
        <translation>Sélection m~ultiple</translation>
    </message>
    <message>
        <source>~Viewer:</source>
        <translation>~Visionneuse :</translation>
    </message>
    <message>
        <source>~Internal</source>
        <translation>~Interne</translation>
    </message>
    <message>
        <source>Associated ~Program</source>
        <translation>~Programme associé</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Clavier :</translation>
    </message>
    <message>
        <source>Des~ktop (Ctrl+A selects all, Ctrl+Q quits)</source>
        <translation>~Bureau (Ctrl+A sélectionne tout, Ctrl+Q quitte)</translation>
    </message>
    <message>
        <source>C~lassic (Ctrl+A adds, Ctrl+C closes)</source>
        <translation>C~lassique (Ctrl+A ajoute, Ctrl+C ferme)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1
is a DOS program, and not supported in this release.</source>
        <translation>%1
est un programme DOS, non pris en charge dans cette version.</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
%1</source>
        <translation>Impossible d&apos;afficher la boîte de dialogue :
%1</translation>
    </message>
    <message>
        <source>Specified output directory not found. Create it?</source>
        <translation>Le dossier de destination indiqué est introuvable. Le créer ?</translation>
    </message>
    <message>
        <source>&apos;%1&apos;
is not a known file type.</source>
        <translation>&apos;%1&apos;
n&apos;est pas un type de fichier connu.</translation>
    </message>
    <message>
        <source>Specified input directory not found. Create it?</source>
        <translation>Le dossier indiqué est introuvable. Le créer ?</translation>
    </message>
    <message>
        <source>This archive cannot be encrypted here.</source>
        <translation>Cette archive ne peut pas être chiffrée ici.</translation>
    </message>
    <message>
        <source>Add dropped files</source>
        <translation>Ajouter les fichiers déposés</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>A password to encrypt what is added to %1</source>
        <translation>Un mot de passe pour chiffrer ce qui est ajouté à %1</translation>
    </message>
    <message>
        <source>Archive: %1</source>
        <translation>Archive : %1</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>Entrée : %1</translation>
    </message>
</context>
<context>
    <name>nolmex</name>
    <message>
        <source>Archive Manager</source>
        <translation>Gestionnaire d&apos;archives</translation>
    </message>
    <message>
        <source>List, add to, extract from and view archives</source>
        <translation>Lister, compléter, extraire et afficher des archives</translation>
    </message>
    <message>
        <source>archive;compress;extract;unpack;</source>
        <translation>archive;compresser;extraire;décompresser;</translation>
    </message>
    <message>
        <source>Pelzor lists, adds to, deletes from, extracts from and views archives by running the command-line archivers and reading what they print: Info-ZIP zip and unzip, the LHA programs lhasa and jlha, GNU tar with gzip, bzip2, xz and zstd, 7z, and unar for RAR.</source>
        <translation>Pelzor liste des archives, y ajoute, y supprime, en extrait et en affiche le contenu en lançant les archiveurs en ligne de commande et en lisant ce qu&apos;ils affichent : zip et unzip d&apos;Info-ZIP, les programmes LHA lhasa et jlha, GNU tar avec gzip, bzip2, xz et zstd, 7z, et unar pour RAR.</translation>
    </message>
    <message>
        <source>Archives open in a flat list or one folder at a time, with a filter by name. Entries are extracted or dragged out to the file manager, files are added by a dialog or dropped on the window, and every run shows its progress and can be cancelled without leaving a half-written archive or file.</source>
        <translation>Les archives s&apos;ouvrent en liste à plat ou dossier par dossier, avec un filtre par nom. Les entrées sont extraites ou glissées vers le gestionnaire de fichiers, les fichiers sont ajoutés par une boîte de dialogue ou déposés sur la fenêtre, et chaque opération affiche sa progression et peut être annulée sans laisser d&apos;archive ni de fichier à moitié écrits.</translation>
    </message>
    <message>
        <source>Encrypted entries are marked; their password is asked for in a dialog and typed to the archiver on a terminal of its own, never given on a command line. The file managers Dolphin and Nautilus get menus to extract archives and to add files to them.</source>
        <translation>Les entrées chiffrées sont signalées ; leur mot de passe est demandé dans une boîte de dialogue et saisi à l&apos;archiveur sur un terminal à part, jamais passé sur une ligne de commande. Les gestionnaires de fichiers Dolphin et Nautilus reçoivent des menus pour extraire des archives et y ajouter des fichiers.</translation>
    </message>
    <message>
        <source>An archive open in the main window</source>
        <translation>Une archive ouverte dans la fenêtre principale</translation>
    </message>
    <message>
        <source>ZIP archive</source>
        <translation>Archive ZIP</translation>
    </message>
    <message>
        <source>Name of the new ZIP archive:</source>
        <translation>Nom de la nouvelle archive ZIP :</translation>
    </message>
    <message>
        <source>Add to ZIP archive...</source>
        <translation>Ajouter à une archive ZIP...</translation>
    </message>
    <message>
        <source>Extract files from archive</source>
        <translation>Extraire des fichiers de l&apos;archive</translation>
    </message>
    <message>
        <source>Specify the directory to extract to:</source>
        <translation>Indiquez le dossier où extraire :</translation>
    </message>
    <message>
        <source>Add files to archive</source>
        <translation>Ajouter des fichiers à l&apos;archive</translation>
    </message>
    <message>
        <source>Specify the files you wish to add:</source>
        <translation>Indiquez les fichiers à ajouter :</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Actions :</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>Move files</source>
        <translation>Déplacer des fichiers</translation>
    </message>
    <message>
        <source>Save directory info</source>
        <translation>Enregistrer les dossiers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Input required</source>
        <translation>Saisie requise</translation>
    </message>
    <message>
        <source>Select a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>The path is longer than the field takes:
%1</source>
        <translation>Le chemin est plus long que ce que le champ accepte :
%1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Resource error</source>
        <translation>Erreur de ressource</translation>
    </message>
    <message>
        <source>There was an error displaying the IDD_ADDFILES dialog box.</source>
        <translation>Une erreur s&apos;est produite à l&apos;affichage de la boîte de dialogue IDD_ADDFILES.</translation>
    </message>
    <message>
        <source>There was an error displaying the IDD_INPUTBOX dialog box.</source>
        <translation>Une erreur s&apos;est produite à l&apos;affichage de la boîte de dialogue IDD_INPUTBOX.</translation>
    </message>
    <message>
        <source>Unable to find the path to PELZOR.EXE. Please run Pelzor and try again.</source>
        <translation>Impossible de trouver le chemin de PELZOR.EXE. Lancez Pelzor et réessayez.</translation>
    </message>
    <message>
        <source>Unable to start %1.</source>
        <translation>Impossible de lancer %1.</translation>
    </message>
    <message>
        <source>A file name holds a line end and cannot be added:
%1</source>
        <translation>Un nom de fichier contient un saut de ligne et ne peut pas être ajouté :
%1</translation>
    </message>
    <message>
        <source>Unable to write the list of files to add.</source>
        <translation>Impossible d&apos;écrire la liste des fichiers à ajouter.</translation>
    </message>
    <message>
        <source>~Extract files...</source>
        <translation>~Extraire des fichiers...</translation>
    </message>
    <message>
        <source>~Add files...</source>
        <translation>~Ajouter des fichiers...</translation>
    </message>
</context>
<context>
    <name>nolmex::host</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Pelzor cannot add files to %1.</source>
        <translation>Pelzor ne peut pas ajouter de fichiers à %1.</translation>
    </message>
    <message>
        <source>%1 is not an archive Pelzor reads.</source>
        <translation>%1 n&apos;est pas une archive que Pelzor sait lire.</translation>
    </message>
    <message>
        <source>Archive objects have no menu item %1.</source>
        <translation>Les objets archive n&apos;ont pas d&apos;élément de menu %1.</translation>
    </message>
    <message>
        <source>No help for menu item %1.</source>
        <translation>Pas d&apos;aide pour l&apos;élément de menu %1.</translation>
    </message>
    <message>
        <source>These files cannot be dropped on %1.</source>
        <translation>Ces fichiers ne peuvent pas être déposés sur %1.</translation>
    </message>
    <message>
        <source>Add to ZIP archive</source>
        <translation>Ajouter à une archive ZIP</translation>
    </message>
    <message>
        <source>ZIP archives</source>
        <translation>Archives ZIP</translation>
    </message>
    <message>
        <source>Unable to load the archive class: %1</source>
        <translation>Impossible de charger la classe d&apos;archive : %1</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Help not available.</source>
        <translation>L&apos;aide n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Unable to display Help!</source>
        <translation>Impossible d&apos;afficher l&apos;aide !</translation>
    </message>
    <message>
        <source>Select a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Name*Date*Size*Orig. size*Ratio</source>
        <translation>Nom*Date*Compressé*Taille d&apos;origine*Gain</translation>
    </message>
</context>
<context>
    <name>platform::MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>resources</name>
    <message>
        <source>~Copy</source>
        <translation>~Copier</translation>
    </message>
    <message>
        <source>~Search...</source>
        <translation>~Rechercher...</translation>
    </message>
    <message>
        <source>~Again</source>
        <translation>~Suivant</translation>
    </message>
    <message>
        <source>E~xit</source>
        <translation>~Quitter</translation>
    </message>
    <message>
        <source>~Search text:</source>
        <translation>~Texte à rechercher :</translation>
    </message>
    <message>
        <source>Match ~Case</source>
        <translation>Respecter la ~casse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>~Viewer</source>
        <translation>~Visionneuse</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Waiting: another Pelzor is changing %1...</source>
        <translation>En attente : un autre Pelzor modifie %1...</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>The empty archive file %1 could not be written back.</source>
        <translation>Le fichier d&apos;archive vide %1 n&apos;a pas pu être réécrit.</translation>
    </message>
    <message>
        <source>Last build: %1 at %2</source>
        <translation>Dernière compilation : %1 à %2</translation>
    </message>
    <message>
        <source>Choose one or more files to add</source>
        <translation>Choisir un ou plusieurs fichiers à ajouter</translation>
    </message>
    <message>
        <source>Choose a folder to add with everything in it</source>
        <translation>Choisir un dossier à ajouter avec tout son contenu</translation>
    </message>
    <message>
        <source>Unable to create directory &apos;%1&apos;.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>Encrypted: a password is needed to extract or view it</source>
        <translation>Chiffré : un mot de passe est nécessaire pour l&apos;extraire ou l&apos;afficher</translation>
    </message>
    <message>
        <source>a few seconds left</source>
        <translation>encore quelques secondes</translation>
    </message>
    <message>
        <source>about %1 s left</source>
        <translation>encore environ %1 s</translation>
    </message>
    <message>
        <source>about %1 min left</source>
        <translation>encore environ %1 min</translation>
    </message>
    <message>
        <source>about %1 h left</source>
        <translation>encore environ %1 h</translation>
    </message>
    <message>
        <source>%1 %2% (%3 of %4)</source>
        <translation>%1 %2 % (%3 sur %4)</translation>
    </message>
    <message>
        <source>The file
%1
already exists (%2 bytes, modified %3).

Replace it with
%4
from the archive (%5 bytes, dated %6)?</source>
        <translation>Le fichier
%1
existe déjà (%2 octets, modifié le %3).

Le remplacer par
%4
de l&apos;archive (%5 octets, daté du %6) ?</translation>
    </message>
    <message numerus="yes">
        <source>%n more files to be extracted already exist.</source>
        <translation>
            <numerusform>%n autre fichier à extraire existe déjà.</numerusform>
            <numerusform>%n autres fichiers à extraire existent déjà.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>the files</source>
        <translation>les fichiers</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>the entries</source>
        <translation>les entrées</translation>
    </message>
    <message>
        <source>Removed the working copies an earlier change left behind (its Pelzor no longer runs):</source>
        <translation>Les copies de travail laissées par une modification antérieure ont été supprimées (son Pelzor ne tourne plus) :</translation>
    </message>
    <message>
        <source>These folders matched a pattern and were not added (&quot;Collect&quot; adds them with what is in them):</source>
        <translation>Ces dossiers correspondaient à un motif et n&apos;ont pas été ajoutés (« Collecter » les ajoute avec leur contenu) :</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be given to %2 exactly: it would read it as an option or a pattern. Nothing was done.</source>
        <translation>Le nom « %1 » ne peut pas être transmis tel quel à %2 : il le lirait comme une option ou un motif. Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds a zero byte, which no file name can hold. Nothing was done.</source>
        <translation>Le nom « %1 » contient un octet nul, qu&apos;aucun nom de fichier ne peut contenir. Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>These entries were not deleted:</source>
        <translation>Ces entrées n&apos;ont pas été supprimées :</translation>
    </message>
    <message>
        <source>%1 grew past the size the archive lists for it; its extraction was stopped.</source>
        <translation>%1 a dépassé la taille que l&apos;archive indique pour lui ; son extraction a été arrêtée.</translation>
    </message>
    <message>
        <source>The disk is full: %1 could not be written whole.</source>
        <translation>Le disque est plein : %1 n&apos;a pas pu être écrit en entier.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; would be written through the link &quot;%2&quot;, which leads nowhere. Nothing was extracted.</source>
        <translation>L&apos;entrée « %1 » serait écrite à travers le lien « %2 », qui ne mène nulle part. Rien n&apos;a été extrait.</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; would be written through the link &quot;%2&quot;, which leads out of %3 (to %4). Nothing was extracted.</source>
        <translation>L&apos;entrée « %1 » serait écrite à travers le lien « %2 », qui sort de %3 (vers %4). Rien n&apos;a été extrait.</translation>
    </message>
    <message>
        <source>These entries are links and were not extracted as links (set %1=1 in Pelzor.ini to allow it):</source>
        <translation>Ces entrées sont des liens et n&apos;ont pas été extraites comme liens (%1=1 dans Pelzor.ini l&apos;autorise) :</translation>
    </message>
    <message>
        <source>These entries are devices, FIFOs or sockets and were not extracted:</source>
        <translation>Ces entrées sont des périphériques, des FIFO ou des sockets et n&apos;ont pas été extraites :</translation>
    </message>
    <message>
        <source>Unknown archive type.</source>
        <translation>Type d&apos;archive inconnu.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>A password cannot hold a line end: it could not be typed to the archiver. Nothing more was done.</source>
        <translation>Un mot de passe ne peut pas contenir de saut de ligne : il ne pourrait pas être saisi à l&apos;archiveur. Rien de plus n&apos;a été fait.</translation>
    </message>
    <message>
        <source>%1 archives cannot be encrypted here (%2).</source>
        <translation>Les archives %1 ne peuvent pas être chiffrées ici (%2).</translation>
    </message>
    <message>
        <source>Links are not dragged:</source>
        <translation>Les liens ne sont pas glissés :</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>No search string specified.</source>
        <translation>Aucun texte à rechercher indiqué.</translation>
    </message>
    <message>
        <source>Search text&apos;%1&apos;not found.</source>
        <translation>Texte « %1 » introuvable.</translation>
    </message>
    <message>
        <source>Unable to display Dialog box:
%1</source>
        <translation>Impossible d&apos;afficher la boîte de dialogue :
%1</translation>
    </message>
    <message>
        <source>Viewer menu</source>
        <translation>Menu Visionneuse</translation>
    </message>
    <message>
        <source>Copy selected text to the clipboard</source>
        <translation>Copier le texte sélectionné dans le presse-papiers</translation>
    </message>
    <message>
        <source>Search for text</source>
        <translation>Rechercher du texte</translation>
    </message>
    <message>
        <source>Repeat last search operation</source>
        <translation>Répéter la dernière recherche</translation>
    </message>
    <message>
        <source>Close the viewer</source>
        <translation>Fermer la visionneuse</translation>
    </message>
    <message>
        <source>Unable to open 
%1., rc == %2</source>
        <translation>Impossible d&apos;ouvrir
%1, rc == %2</translation>
    </message>
    <message>
        <source>The file holds a zero byte at offset %1; only the text before it is shown.</source>
        <translation>Le fichier contient un octet nul à la position %1 ; seul le texte qui le précède est affiché.</translation>
    </message>
    <message>
        <source>Only the first 16 MiB of the file&apos;s %1 MiB are shown.</source>
        <translation>Seuls les 16 premiers Mio des %1 Mio du fichier sont affichés.</translation>
    </message>
    <message>
        <source>Closing viewer...</source>
        <translation>Fermeture de la visionneuse...</translation>
    </message>
</context>
<context>
    <name>viewer::ToolButton</name>
    <message>
        <source>Copy the selected text</source>
        <translation>Copier le texte sélectionné</translation>
    </message>
    <message>
        <source>Search for a string of text</source>
        <translation>Rechercher une chaîne de texte</translation>
    </message>
    <message>
        <source>Repeat last search operation</source>
        <translation>Répéter la dernière recherche</translation>
    </message>
    <message>
        <source>Exit the viewer</source>
        <translation>Quitter la visionneuse</translation>
    </message>
</context>
</TS>

#pragma once
// A new database: the file, the domains, the base objects no upgrade step writes, the tables of
// the data dictionary, the baseline step and the full upgrade, in that order.
#include "database/upgrade/UUtilsAtualizaBD.h"
#include "platform/db/FbConexao.h"

#include <QString>
#include <QStringList>

struct TOpcoesNovoBanco
{
    int TamanhoPagina = 8192;
    /// Off only for test databases: a power cut may then corrupt the file. The creation itself
    /// always runs with it off; it is switched on at the end.
    bool EscritaForcada = true;
    /// The ADMIN user's password, written once when the database is made.
    QString SenhaAdmin;
    /// The dictionary file; empty: the one built into the program.
    QString Dicionario;
};

class TNovoBanco
{
public:
    /// Creates the local file pParametros.Banco (dialect 1, WIN1252 whatever the parameters say)
    /// and upgrades it fully, under a provisional name that takes the configured one only when
    /// all of it succeeded. Returns the failures the upgrade reported, as "context: message";
    /// then no database is left. Empty when all went well. Raises when the file cannot be made;
    /// pProgresso may raise to stop the creation, which then leaves nothing behind.
    static QStringList Cria(const TFbParametros &pParametros, const TOpcoesNovoBanco &pOpcoes,
                            const TCallBack &pProgresso = {});
    /// The setting TARNOVELISK_SENHA_ADMIN, or the build's default.
    static QString SenhaAdminPadrao();
    /// The domains every dictionary column is declared by, with their definitions.
    static QList<std::pair<QString, QString>> Dominios(const QString &pDicionario = {});
    /// The historic baseline every upgrade needs.
    static QString ScriptBase();
};

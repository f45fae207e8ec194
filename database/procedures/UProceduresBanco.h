#pragma once
// The stored procedures, triggers, exceptions and generators that keep the stock ledger, the lots,
// the reservations and the invoice numbers of a receivable, as the database holds them today.
// The bodies are the resources ":/procedures/<NAME>.sql", one statement each.
#include <QString>
#include <QStringList>

class TUtilsAtualizaBD;

class TProceduresBanco
{
public:
    /// The statement that creates (or alters) object pNome; raises EBase when there is none.
    static QString Texto(const QString &pNome);
    /// Texto, completed with what depends on the database at hand.
    static QString TextoPara(TUtilsAtualizaBD &pUtils, const QString &pNome);
    /// Whether the database holds a procedure, exception or generator named pNome.
    static bool Existe(TUtilsAtualizaBD &pUtils, const QString &pNome);
    /// Objects of the product line's base schema that no upgrade step writes but that the steps'
    /// procedures and triggers call. Run after the tables exist.
    static QStringList ObjetosBase();
    /// The current bodies of the stock ledger, kardex, lot, reservation and invoice-number
    /// objects, in an order where each object exists before the ones that call it.
    static QStringList ObjetosAtuais();
    /// Those of them that keep the stock by location: written only where PARATLM switches it on.
    static QStringList ObjetosEstoqueLocal();
    /// Writes each object of pNomes that the database can take: one whose tables or columns
    /// the database lacks is left out (it names them in ObjetosQueFaltam). A failing statement
    /// is reported through pUtils' error callback and the next one follows.
    static void Instala(TUtilsAtualizaBD &pUtils, const QStringList &pNomes);
    /// The tables ("TABELA") and columns ("TABELA.COLUNA") object pNome needs beyond the
    /// dictionary's usual ones, and which of them the database lacks.
    static QStringList Requisitos(const QString &pNome);
    static QStringList ObjetosQueFaltam(TUtilsAtualizaBD &pUtils, const QString &pNome);
    /// What follows "AS" in trigger pNome's statement (variables and block), as a trigger writer
    /// that states the event itself takes it; raises EBase when pNome is no trigger.
    static QString CorpoGatilho(const QString &pNome);
};

#pragma once
// A taxation variant of a tax profile (table PERFILIMPOSTO_TRIBUTACAO): the default one (Padrao,
// no classification, no segment) or one chosen by fiscal classification and/or market segment.
// Every published property is a column of the generic DAO.
#include "tax/config/UPerfilimposto_tributacao_uf.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

class TPerfilimposto_tributacao
{
    Q_GADGET
    Q_PROPERTY(int Id MEMBER Id)
    Q_PROPERTY(int Id_perfilimposto MEMBER Id_perfilimposto)
    Q_PROPERTY(QString CodClassificacaoFiscal MEMBER CodClassificacaoFiscal)
    Q_PROPERTY(QString CodSegmento MEMBER CodSegmento)
    Q_PROPERTY(bool Padrao MEMBER Padrao)
    Q_PROPERTY(bool BloquearAlteracaoEmissaoNF MEMBER BloquearAlteracaoEmissaoNF)
    Q_PROPERTY(double Aliqipi MEMBER Aliqipi)
    Q_PROPERTY(QString Cstipi MEMBER Cstipi)
    Q_PROPERTY(int Stpis MEMBER Stpis)
    Q_PROPERTY(QString Cstpis MEMBER Cstpis)
    Q_PROPERTY(double Aliqpis MEMBER Aliqpis)
    Q_PROPERTY(int Stcofins MEMBER Stcofins)
    Q_PROPERTY(QString Cstcofins MEMBER Cstcofins)
    Q_PROPERTY(double Aliqcofins MEMBER Aliqcofins)
    Q_PROPERTY(int StpisEntrada MEMBER StpisEntrada)
    Q_PROPERTY(QString CstpisEntrada MEMBER CstpisEntrada)
    Q_PROPERTY(double AliqpisEntrada MEMBER AliqpisEntrada)
    Q_PROPERTY(int StcofinsEntrada MEMBER StcofinsEntrada)
    Q_PROPERTY(QString CstcofinsEntrada MEMBER CstcofinsEntrada)
    Q_PROPERTY(double AliqcofinsEntrada MEMBER AliqcofinsEntrada)
    Q_PROPERTY(bool AlteraValorTagICMSUFDest MEMBER AlteraValorTagICMSUFDest)
public:
    int Id = 0;
    int Id_perfilimposto = 0;
    QString CodClassificacaoFiscal; // empty for the default variant
    QString CodSegmento;            // empty for the default variant
    bool Padrao = false;
    bool BloquearAlteracaoEmissaoNF = false; // the item taxed by it is not to be changed
    double Aliqipi = 0.0;
    QString Cstipi;
    int Stpis = 0; // 1: PIS by tax substitution
    QString Cstpis;
    double Aliqpis = 0.0;
    int Stcofins = 0; // 1: COFINS by tax substitution
    QString Cstcofins;
    double Aliqcofins = 0.0;
    int StpisEntrada = 0;
    QString CstpisEntrada;
    double AliqpisEntrada = 0.0;
    int StcofinsEntrada = 0;
    QString CstcofinsEntrada;
    double AliqcofinsEntrada = 0.0;
    // The item's own ICMS rate goes to the ICMSUFDest group instead of the state's rate.
    bool AlteraValorTagICMSUFDest = false;

    /// The per-state rows of the variant; not a column. None until a reader loads them.
    std::optional<TColPerfilimposto_tributacao_uf> ListaTributacaoUF;

    friend bool operator==(const TPerfilimposto_tributacao &,
                           const TPerfilimposto_tributacao &) = default;
};
Q_DECLARE_METATYPE(TPerfilimposto_tributacao)

class TColPerfilimposto_tributacao : public QList<TPerfilimposto_tributacao>
{
public:
    const TPerfilimposto_tributacao &Retorna(qsizetype pIndex) const { return at(pIndex); }
    void Adiciona(const TPerfilimposto_tributacao &pTributacao) { append(pTributacao); }
};

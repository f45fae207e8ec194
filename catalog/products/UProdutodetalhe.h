#pragma once
// The extension of a product record (table PRODUTODETALHE): service, PIS/COFINS, CSOSN, ST
// reductions, promotion and the fiscal mirror digest.
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TProdutodetalhe
{
    Q_GADGET
    Q_PROPERTY(QString Codprod MEMBER Codprod)
    Q_PROPERTY(QString Controlereceituario MEMBER Controlereceituario)
    Q_PROPERTY(QString Codigoatividade MEMBER Codigoatividade)
    Q_PROPERTY(QString Codigolistaservico MEMBER Codigolistaservico)
    Q_PROPERTY(int Codpromocao MEMBER Codpromocao)
    Q_PROPERTY(QString Espelhomercserv MEMBER Espelhomercserv)
    Q_PROPERTY(QString Importadoportoseguro MEMBER Importadoportoseguro)
    Q_PROPERTY(double Aliqpis MEMBER Aliqpis)
    Q_PROPERTY(double Aliqcofins MEMBER Aliqcofins)
    Q_PROPERTY(QString Pis_cst MEMBER Pis_cst)
    Q_PROPERTY(QString Cofins_cst MEMBER Cofins_cst)
    Q_PROPERTY(int Pis_st MEMBER Pis_st)
    Q_PROPERTY(int Cofins_st MEMBER Cofins_st)
    Q_PROPERTY(QString Codcsosn MEMBER Codcsosn)
    Q_PROPERTY(double Precomaxvenda MEMBER Precomaxvenda)
    Q_PROPERTY(int Pontobonus MEMBER Pontobonus)
    Q_PROPERTY(QString Reduzbcicmsfrete MEMBER Reduzbcicmsfrete)
    Q_PROPERTY(QString Pisent_cst MEMBER Pisent_cst)
    Q_PROPERTY(QString Cofinsent_cst MEMBER Cofinsent_cst)
    Q_PROPERTY(int Pisent_st MEMBER Pisent_st)
    Q_PROPERTY(int Cofinsent_st MEMBER Cofinsent_st)
    Q_PROPERTY(double Aliqpisent MEMBER Aliqpisent)
    Q_PROPERTY(double Aliqcofinsent MEMBER Aliqcofinsent)
    Q_PROPERTY(QString Tributacao MEMBER Tributacao)
    Q_PROPERTY(QString Codcfps MEMBER Codcfps)
    Q_PROPERTY(QString Codigonbs MEMBER Codigonbs)
    Q_PROPERTY(QString Codcidade_usonfse MEMBER Codcidade_usonfse)
    Q_PROPERTY(double Percbaseredst MEMBER Percbaseredst)
    Q_PROPERTY(double Percbaseredst1 MEMBER Percbaseredst1)
    Q_PROPERTY(double Percbaseredst2 MEMBER Percbaseredst2)
    Q_PROPERTY(double Percbaseredst3 MEMBER Percbaseredst3)
    Q_PROPERTY(double Percbaseredst4 MEMBER Percbaseredst4)
    Q_PROPERTY(int Incidempdobem MEMBER Incidempdobem)
    Q_PROPERTY(int TributacaoMonofasica MEMBER TributacaoMonofasica)
    Q_PROPERTY(double VlrPautaFiscal MEMBER VlrPautaFiscal)
public:
    QString Codprod;
    QString Controlereceituario;
    QString Codigoatividade;
    QString Codigolistaservico;
    int Codpromocao = 0;
    QString Espelhomercserv;
    QString Importadoportoseguro;
    double Aliqpis = 0;
    double Aliqcofins = 0;
    QString Pis_cst;
    QString Cofins_cst;
    int Pis_st = 0;
    int Cofins_st = 0;
    QString Codcsosn;
    double Precomaxvenda = 0;
    int Pontobonus = 0;
    QString Reduzbcicmsfrete;
    QString Pisent_cst;
    QString Cofinsent_cst;
    int Pisent_st = 0;
    int Cofinsent_st = 0;
    double Aliqpisent = 0;
    double Aliqcofinsent = 0;
    QString Tributacao;
    QString Codcfps;
    QString Codigonbs;
    QString Codcidade_usonfse;
    double Percbaseredst = 0;
    double Percbaseredst1 = 0;
    double Percbaseredst2 = 0;
    double Percbaseredst3 = 0;
    double Percbaseredst4 = 0;
    int Incidempdobem = 0;
    int TributacaoMonofasica = 0;
    double VlrPautaFiscal = 0;

    friend bool operator==(const TProdutodetalhe &, const TProdutodetalhe &) = default;
};
Q_DECLARE_METATYPE(TProdutodetalhe)

class TColProdutodetalhe : public QList<TProdutodetalhe>
{
};

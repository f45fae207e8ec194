#pragma once
// The header of a supplier invoice received by a branch (table NFENTRC), with its twelve
// instalment slots and the data of one freight document.
#include "finance/payments/UParcelasavulsas.h"
#include "finance/payments/classCondicaoPagamento.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TNfentrc
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Numeronf MEMBER Numeronf)
    Q_PROPERTY(QString NumeroNfse MEMBER NumeroNfse)
    Q_PROPERTY(QDateTime Dt_emissao MEMBER Dt_emissao)
    Q_PROPERTY(QDateTime Dt_entrada MEMBER Dt_entrada)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(QString Numerooc MEMBER Numerooc)
    Q_PROPERTY(double Totalnf MEMBER Totalnf)
    Q_PROPERTY(double Descperc MEMBER Descperc)
    Q_PROPERTY(double Totalipi MEMBER Totalipi)
    Q_PROPERTY(double Encargos MEMBER Encargos)
    Q_PROPERTY(double Ipiencargos MEMBER Ipiencargos)
    Q_PROPERTY(double Fretenf MEMBER Fretenf)
    Q_PROPERTY(double Aliqicmfretenf MEMBER Aliqicmfretenf)
    Q_PROPERTY(double Freteconhec MEMBER Freteconhec)
    Q_PROPERTY(double Icmconhec MEMBER Icmconhec)
    Q_PROPERTY(double Totalicm MEMBER Totalicm)
    Q_PROPERTY(double Icmsubstit MEMBER Icmsubstit)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(QString Codtranspt MEMBER Codtranspt)
    Q_PROPERTY(QString Ciffob MEMBER Ciffob)
    Q_PROPERTY(QDateTime Vencfrete MEMBER Vencfrete)
    Q_PROPERTY(double Descboleta MEMBER Descboleta)
    Q_PROPERTY(QDateTime Vencparc01 MEMBER Vencparc01)
    Q_PROPERTY(double Vlrparc01 MEMBER Vlrparc01)
    Q_PROPERTY(QDateTime Vencparc02 MEMBER Vencparc02)
    Q_PROPERTY(double Vlrparc02 MEMBER Vlrparc02)
    Q_PROPERTY(QDateTime Vencparc03 MEMBER Vencparc03)
    Q_PROPERTY(double Vlrparc03 MEMBER Vlrparc03)
    Q_PROPERTY(QDateTime Vencparc04 MEMBER Vencparc04)
    Q_PROPERTY(double Vlrparc04 MEMBER Vlrparc04)
    Q_PROPERTY(QDateTime Vencparc05 MEMBER Vencparc05)
    Q_PROPERTY(double Vlrparc05 MEMBER Vlrparc05)
    Q_PROPERTY(QDateTime Vencparc06 MEMBER Vencparc06)
    Q_PROPERTY(double Vlrparc06 MEMBER Vlrparc06)
    Q_PROPERTY(QString Turno MEMBER Turno)
    Q_PROPERTY(double Descvlrnf MEMBER Descvlrnf)
    Q_PROPERTY(double Encnaotribut MEMBER Encnaotribut)
    Q_PROPERTY(QString Enviado MEMBER Enviado)
    Q_PROPERTY(QString Contacxa MEMBER Contacxa)
    Q_PROPERTY(double Isentoicm MEMBER Isentoicm)
    Q_PROPERTY(double Outrasicm MEMBER Outrasicm)
    Q_PROPERTY(double Baseicmconhec MEMBER Baseicmconhec)
    Q_PROPERTY(double Aliqicmconhec MEMBER Aliqicmconhec)
    Q_PROPERTY(QString Nop MEMBER Nop)
    Q_PROPERTY(QString Geralivro MEMBER Geralivro)
    Q_PROPERTY(QString Geralivroipi MEMBER Geralivroipi)
    Q_PROPERTY(QString Obslivrofiscal MEMBER Obslivrofiscal)
    Q_PROPERTY(QString Nopfreteconhec MEMBER Nopfreteconhec)
    Q_PROPERTY(double Baseipi MEMBER Baseipi)
    Q_PROPERTY(QString Numeroconhec MEMBER Numeroconhec)
    Q_PROPERTY(double Isentoipi MEMBER Isentoipi)
    Q_PROPERTY(double Outrasipi MEMBER Outrasipi)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(int Situ_contabil MEMBER Situ_contabil)
    Q_PROPERTY(double Baseicm MEMBER Baseicm)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(QString Modelo MEMBER Modelo)
    Q_PROPERTY(double Encforanf MEMBER Encforanf)
    Q_PROPERTY(double Baseicmfretenf MEMBER Baseicmfretenf)
    Q_PROPERTY(QString Especieconhec MEMBER Especieconhec)
    Q_PROPERTY(QString Especienf MEMBER Especienf)
    Q_PROPERTY(QDateTime Vencparc07 MEMBER Vencparc07)
    Q_PROPERTY(double Vlrparc07 MEMBER Vlrparc07)
    Q_PROPERTY(QDateTime Vencparc08 MEMBER Vencparc08)
    Q_PROPERTY(double Vlrparc08 MEMBER Vlrparc08)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(QString Sitfreteconhec MEMBER Sitfreteconhec)
    Q_PROPERTY(QString Seriefreteconhec MEMBER Seriefreteconhec)
    Q_PROPERTY(double Totaliss MEMBER Totaliss)
    Q_PROPERTY(QString Numnfsaida MEMBER Numnfsaida)
    Q_PROPERTY(double Totalnfconhec MEMBER Totalnfconhec)
    Q_PROPERTY(QDateTime Vencparc09 MEMBER Vencparc09)
    Q_PROPERTY(double Vlrparc09 MEMBER Vlrparc09)
    Q_PROPERTY(QDateTime Vencparc10 MEMBER Vencparc10)
    Q_PROPERTY(double Vlrparc10 MEMBER Vlrparc10)
    Q_PROPERTY(QDateTime Vencparc11 MEMBER Vencparc11)
    Q_PROPERTY(double Vlrparc11 MEMBER Vlrparc11)
    Q_PROPERTY(QDateTime Vencparc12 MEMBER Vencparc12)
    Q_PROPERTY(double Vlrparc12 MEMBER Vlrparc12)
    Q_PROPERTY(QString Doctofornec01 MEMBER Doctofornec01)
    Q_PROPERTY(QString Doctofornec02 MEMBER Doctofornec02)
    Q_PROPERTY(QString Doctofornec03 MEMBER Doctofornec03)
    Q_PROPERTY(QString Doctofornec04 MEMBER Doctofornec04)
    Q_PROPERTY(QString Doctofornec05 MEMBER Doctofornec05)
    Q_PROPERTY(QString Doctofornec06 MEMBER Doctofornec06)
    Q_PROPERTY(QString Doctofornec07 MEMBER Doctofornec07)
    Q_PROPERTY(QString Doctofornec08 MEMBER Doctofornec08)
    Q_PROPERTY(QString Doctofornec09 MEMBER Doctofornec09)
    Q_PROPERTY(QString Doctofornec10 MEMBER Doctofornec10)
    Q_PROPERTY(QString Doctofornec11 MEMBER Doctofornec11)
    Q_PROPERTY(QString Doctofornec12 MEMBER Doctofornec12)
    Q_PROPERTY(int Vezesemitidaautoriz MEMBER Vezesemitidaautoriz)
    Q_PROPERTY(double Icmsstrepassar MEMBER Icmsstrepassar)
    Q_PROPERTY(double Icmsstcomplementar MEMBER Icmsstcomplementar)
    Q_PROPERTY(int Viafrete MEMBER Viafrete)
    Q_PROPERTY(int Codproj MEMBER Codproj)
    Q_PROPERTY(double Aliqicmsencargos MEMBER Aliqicmsencargos)
    Q_PROPERTY(QString Nop2 MEMBER Nop2)
    Q_PROPERTY(QString Finalizado MEMBER Finalizado)
    Q_PROPERTY(QDateTime Dt_conhecfrete MEMBER Dt_conhecfrete)
    Q_PROPERTY(QString Placaveiculo MEMBER Placaveiculo)
    Q_PROPERTY(QString Descontoabateicms MEMBER Descontoabateicms)
    Q_PROPERTY(QDateTime Vencfrete01 MEMBER Vencfrete01)
    Q_PROPERTY(QDateTime Vencfrete02 MEMBER Vencfrete02)
    Q_PROPERTY(QDateTime Vencfrete03 MEMBER Vencfrete03)
    Q_PROPERTY(QDateTime Vencfrete04 MEMBER Vencfrete04)
    Q_PROPERTY(double Vlrparcfrete01 MEMBER Vlrparcfrete01)
    Q_PROPERTY(double Vlrparcfrete02 MEMBER Vlrparcfrete02)
    Q_PROPERTY(double Vlrparcfrete03 MEMBER Vlrparcfrete03)
    Q_PROPERTY(double Vlrparcfrete04 MEMBER Vlrparcfrete04)
    Q_PROPERTY(QString Descbaseicmsst MEMBER Descbaseicmsst)
    Q_PROPERTY(QString Descbaseicmsstforanf MEMBER Descbaseicmsstforanf)
    Q_PROPERTY(QString Horaentr MEMBER Horaentr)
    Q_PROPERTY(int Nfeimp MEMBER Nfeimp)
    Q_PROPERTY(QString Versaoimp MEMBER Versaoimp)
    Q_PROPERTY(QString Nfsaidatransf MEMBER Nfsaidatransf)
    Q_PROPERTY(QString Chavenfe MEMBER Chavenfe)
    Q_PROPERTY(double Vlrcofins MEMBER Vlrcofins)
    Q_PROPERTY(double Vlrpis MEMBER Vlrpis)
    Q_PROPERTY(QString Desccalcicmsitem MEMBER Desccalcicmsitem)
    Q_PROPERTY(QString Naodiminuirdesctotalnf MEMBER Naodiminuirdesctotalnf)
    Q_PROPERTY(QString Descontoabatepiscofins MEMBER Descontoabatepiscofins)
    Q_PROPERTY(QString Ipiincidepiscofins MEMBER Ipiincidepiscofins)
    Q_PROPERTY(double Basepisfrete MEMBER Basepisfrete)
    Q_PROPERTY(QString Cstpisfrete MEMBER Cstpisfrete)
    Q_PROPERTY(double Aliqpisfrete MEMBER Aliqpisfrete)
    Q_PROPERTY(double Vlrpisfrete MEMBER Vlrpisfrete)
    Q_PROPERTY(double Basecofinsfrete MEMBER Basecofinsfrete)
    Q_PROPERTY(QString Cstcofinsfrete MEMBER Cstcofinsfrete)
    Q_PROPERTY(double Aliqcofinsfrete MEMBER Aliqcofinsfrete)
    Q_PROPERTY(double Vlrcofinsfrete MEMBER Vlrcofinsfrete)
    Q_PROPERTY(double Basestvalor MEMBER Basestvalor)
    Q_PROPERTY(QString Numeronforiginal MEMBER Numeronforiginal)
    Q_PROPERTY(QString Naoaproveitaicmsst MEMBER Naoaproveitaicmsst)
    Q_PROPERTY(QString Deduziricms MEMBER Deduziricms)
    Q_PROPERTY(double VlrBasePis MEMBER VlrBasePis)
    Q_PROPERTY(double VlrBaseCofins MEMBER VlrBaseCofins)
    Q_PROPERTY(int ImpostosCalculado MEMBER ImpostosCalculado)
    Q_PROPERTY(QString CSTConhecimento MEMBER CSTConhecimento)
    Q_PROPERTY(int FreteIncideICMS MEMBER FreteIncideICMS)
    Q_PROPERTY(int EncargosIncidemICMS MEMBER EncargosIncidemICMS)
    Q_PROPERTY(double ICMSDesonerado MEMBER ICMSDesonerado)
    Q_PROPERTY(double TotalICMSSTFora MEMBER TotalICMSSTFora)
    Q_PROPERTY(bool NotaEnergia MEMBER NotaEnergia)
    Q_PROPERTY(bool AbateICMSDesonerado MEMBER AbateICMSDesonerado)
    Q_PROPERTY(int FlagExcluiICMSPisCofins MEMBER FlagExcluiICMSPisCofins)
    Q_PROPERTY(int Pre_Entrada MEMBER Pre_Entrada)
    Q_PROPERTY(int Origem_Nota_Pre_Entrada MEMBER Origem_Nota_Pre_Entrada)
public:
    QString Codempresa;
    QString Codfornec;
    QString Numeronf;
    QString NumeroNfse;
    QDateTime Dt_emissao;
    QDateTime Dt_entrada;
    QString Codoper;
    QString Numerooc;
    double Totalnf = 0.0;
    double Descperc = 0.0;
    double Totalipi = 0.0;
    double Encargos = 0.0;
    double Ipiencargos = 0.0;
    double Fretenf = 0.0;
    double Aliqicmfretenf = 0.0;
    double Freteconhec = 0.0;
    double Icmconhec = 0.0;
    double Totalicm = 0.0;
    double Icmsubstit = 0.0;
    QString Codprazo;
    QString Codtranspt;
    QString Ciffob;
    QDateTime Vencfrete;
    double Descboleta = 0.0;
    QDateTime Vencparc01;
    double Vlrparc01 = 0.0;
    QDateTime Vencparc02;
    double Vlrparc02 = 0.0;
    QDateTime Vencparc03;
    double Vlrparc03 = 0.0;
    QDateTime Vencparc04;
    double Vlrparc04 = 0.0;
    QDateTime Vencparc05;
    double Vlrparc05 = 0.0;
    QDateTime Vencparc06;
    double Vlrparc06 = 0.0;
    QString Turno;
    double Descvlrnf = 0.0;
    double Encnaotribut = 0.0;
    QString Enviado;
    QString Contacxa;
    double Isentoicm = 0.0;
    double Outrasicm = 0.0;
    double Baseicmconhec = 0.0;
    double Aliqicmconhec = 0.0;
    QString Nop;
    QString Geralivro;
    QString Geralivroipi;
    QString Obslivrofiscal;
    QString Nopfreteconhec;
    double Baseipi = 0.0;
    QString Numeroconhec;
    double Isentoipi = 0.0;
    double Outrasipi = 0.0;
    QString Numord;
    int Situ_contabil = 0;
    double Baseicm = 0.0;
    QString Serie;
    QString Modelo;
    double Encforanf = 0.0;
    double Baseicmfretenf = 0.0;
    QString Especieconhec;
    QString Especienf;
    QDateTime Vencparc07;
    double Vlrparc07 = 0.0;
    QDateTime Vencparc08;
    double Vlrparc08 = 0.0;
    QString Centrocusto;
    QString Sitfreteconhec;
    QString Seriefreteconhec;
    double Totaliss = 0.0;
    QString Numnfsaida;
    double Totalnfconhec = 0.0;
    QDateTime Vencparc09;
    double Vlrparc09 = 0.0;
    QDateTime Vencparc10;
    double Vlrparc10 = 0.0;
    QDateTime Vencparc11;
    double Vlrparc11 = 0.0;
    QDateTime Vencparc12;
    double Vlrparc12 = 0.0;
    QString Doctofornec01;
    QString Doctofornec02;
    QString Doctofornec03;
    QString Doctofornec04;
    QString Doctofornec05;
    QString Doctofornec06;
    QString Doctofornec07;
    QString Doctofornec08;
    QString Doctofornec09;
    QString Doctofornec10;
    QString Doctofornec11;
    QString Doctofornec12;
    int Vezesemitidaautoriz = 0;
    double Icmsstrepassar = 0.0;
    double Icmsstcomplementar = 0.0;
    int Viafrete = 0;
    int Codproj = 0;
    double Aliqicmsencargos = 0.0;
    QString Nop2;
    QString Finalizado;
    QDateTime Dt_conhecfrete;
    QString Placaveiculo;
    QString Descontoabateicms;
    QDateTime Vencfrete01;
    QDateTime Vencfrete02;
    QDateTime Vencfrete03;
    QDateTime Vencfrete04;
    double Vlrparcfrete01 = 0.0;
    double Vlrparcfrete02 = 0.0;
    double Vlrparcfrete03 = 0.0;
    double Vlrparcfrete04 = 0.0;
    QString Descbaseicmsst;
    QString Descbaseicmsstforanf;
    QString Horaentr;
    int Nfeimp = 0;
    QString Versaoimp;
    QString Nfsaidatransf;
    QString Chavenfe;
    double Vlrcofins = 0.0;
    double Vlrpis = 0.0;
    QString Desccalcicmsitem;
    QString Naodiminuirdesctotalnf;
    QString Descontoabatepiscofins;
    QString Ipiincidepiscofins;
    double Basepisfrete = 0.0;
    QString Cstpisfrete;
    double Aliqpisfrete = 0.0;
    double Vlrpisfrete = 0.0;
    double Basecofinsfrete = 0.0;
    QString Cstcofinsfrete;
    double Aliqcofinsfrete = 0.0;
    double Vlrcofinsfrete = 0.0;
    double Basestvalor = 0.0;
    QString Numeronforiginal;
    QString Naoaproveitaicmsst;
    QString Deduziricms;
    double VlrBasePis = 0.0;
    double VlrBaseCofins = 0.0;
    int ImpostosCalculado = 0;
    QString CSTConhecimento;
    int FreteIncideICMS = 0;
    int EncargosIncidemICMS = 0;
    double ICMSDesonerado = 0.0;
    double TotalICMSSTFora = 0.0;
    bool NotaEnergia = false;
    bool AbateICMSDesonerado = false;
    int FlagExcluiICMSPisCofins = 0;
    int Pre_Entrada = 0;
    int Origem_Nota_Pre_Entrada = 0;
    /// Instalments beyond the twelve slots.
    TColParcelasavulsas ColecaoParcelasAvulsas;

    /// Slot pIndex (1 to 12) as a new instalment; an empty one for any other index.
    TParcelas RetornaParcela(int pIndex) const;
    /// Copies the document, value and due date into slot pIndex; other indexes change nothing.
    void AtribuiParcela(int pIndex, const TParcelas &pParcela);
    void LimpaParcela(int pIndex);

    friend bool operator==(const TNfentrc &, const TNfentrc &) = default;
};
Q_DECLARE_METATYPE(TNfentrc)

class TColNfentrc : public QList<TNfentrc>
{
public:
    using QList<TNfentrc>::QList;
    const TNfentrc &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TNfentrc &pObjNfentrc) { append(pObjNfentrc); }
};

#pragma once
// The header of a document received on the materials side (table NFENTRCMAT): supplier invoices
// of materials, miscellaneous documents and freight bills (CT-e, model "57").
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TNfentrcmat
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codfornec MEMBER Codfornec)
    Q_PROPERTY(QString Numeronf MEMBER Numeronf)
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
    Q_PROPERTY(QDateTime Vencparc1 MEMBER Vencparc1)
    Q_PROPERTY(double Vlrparc1 MEMBER Vlrparc1)
    Q_PROPERTY(QDateTime Vencparc2 MEMBER Vencparc2)
    Q_PROPERTY(double Vlrparc2 MEMBER Vlrparc2)
    Q_PROPERTY(QDateTime Vencparc3 MEMBER Vencparc3)
    Q_PROPERTY(double Vlrparc3 MEMBER Vlrparc3)
    Q_PROPERTY(QDateTime Vencparc4 MEMBER Vencparc4)
    Q_PROPERTY(double Vlrparc4 MEMBER Vlrparc4)
    Q_PROPERTY(QDateTime Vencparc5 MEMBER Vencparc5)
    Q_PROPERTY(double Vlrparc5 MEMBER Vlrparc5)
    Q_PROPERTY(QDateTime Vencparc6 MEMBER Vencparc6)
    Q_PROPERTY(double Vlrparc6 MEMBER Vlrparc6)
    Q_PROPERTY(QString Turno MEMBER Turno)
    Q_PROPERTY(double Descvlrnf MEMBER Descvlrnf)
    Q_PROPERTY(double Encnaotribut MEMBER Encnaotribut)
    Q_PROPERTY(QString Enviado MEMBER Enviado)
    Q_PROPERTY(double Baseicm MEMBER Baseicm)
    Q_PROPERTY(double Isentoicm MEMBER Isentoicm)
    Q_PROPERTY(double Outrasicm MEMBER Outrasicm)
    Q_PROPERTY(double Baseicmconhec MEMBER Baseicmconhec)
    Q_PROPERTY(double Aliqicmconhec MEMBER Aliqicmconhec)
    Q_PROPERTY(QString Notasemitens MEMBER Notasemitens)
    Q_PROPERTY(QString Nop MEMBER Nop)
    Q_PROPERTY(QString Contacxa MEMBER Contacxa)
    Q_PROPERTY(double Vlrparc01 MEMBER Vlrparc01)
    Q_PROPERTY(double Vlrparc02 MEMBER Vlrparc02)
    Q_PROPERTY(double Vlrparc03 MEMBER Vlrparc03)
    Q_PROPERTY(double Vlrparc04 MEMBER Vlrparc04)
    Q_PROPERTY(double Vlrparc05 MEMBER Vlrparc05)
    Q_PROPERTY(double Vlrparc06 MEMBER Vlrparc06)
    Q_PROPERTY(QString Geralivro MEMBER Geralivro)
    Q_PROPERTY(QString Geralivroipi MEMBER Geralivroipi)
    Q_PROPERTY(QString Obslivrofiscal MEMBER Obslivrofiscal)
    Q_PROPERTY(QString Nopfreteconhec MEMBER Nopfreteconhec)
    Q_PROPERTY(double Baseipi MEMBER Baseipi)
    Q_PROPERTY(QString Numeroconhec MEMBER Numeroconhec)
    Q_PROPERTY(double Isentoipi MEMBER Isentoipi)
    Q_PROPERTY(double Outrasipi MEMBER Outrasipi)
    Q_PROPERTY(QString Tipodocto1 MEMBER Tipodocto1)
    Q_PROPERTY(QString Tipodocto2 MEMBER Tipodocto2)
    Q_PROPERTY(QString Tipodocto3 MEMBER Tipodocto3)
    Q_PROPERTY(QString Tipodocto4 MEMBER Tipodocto4)
    Q_PROPERTY(QString Tipodocto5 MEMBER Tipodocto5)
    Q_PROPERTY(QString Tipodocto6 MEMBER Tipodocto6)
    Q_PROPERTY(double Encforanf MEMBER Encforanf)
    Q_PROPERTY(double Totaliss MEMBER Totaliss)
    Q_PROPERTY(QString Numord MEMBER Numord)
    Q_PROPERTY(int Situ_contabil MEMBER Situ_contabil)
    Q_PROPERTY(QDateTime Vencparc01 MEMBER Vencparc01)
    Q_PROPERTY(QDateTime Vencparc02 MEMBER Vencparc02)
    Q_PROPERTY(QDateTime Vencparc03 MEMBER Vencparc03)
    Q_PROPERTY(QDateTime Vencparc04 MEMBER Vencparc04)
    Q_PROPERTY(QDateTime Vencparc05 MEMBER Vencparc05)
    Q_PROPERTY(QDateTime Vencparc06 MEMBER Vencparc06)
    Q_PROPERTY(double Outrasdiferido MEMBER Outrasdiferido)
    Q_PROPERTY(double Outrassuspenso MEMBER Outrassuspenso)
    Q_PROPERTY(double Outrasst MEMBER Outrasst)
    Q_PROPERTY(double Outrasoutras MEMBER Outrasoutras)
    Q_PROPERTY(double Isentasntribut MEMBER Isentasntribut)
    Q_PROPERTY(double Isentasisentas MEMBER Isentasisentas)
    Q_PROPERTY(double Isentasparcred MEMBER Isentasparcred)
    Q_PROPERTY(double Aliqintdiffrete MEMBER Aliqintdiffrete)
    Q_PROPERTY(QString Serie MEMBER Serie)
    Q_PROPERTY(double Baseintdiffrete MEMBER Baseintdiffrete)
    Q_PROPERTY(QString Especienf MEMBER Especienf)
    Q_PROPERTY(QDateTime Dt_emissaoconhec MEMBER Dt_emissaoconhec)
    Q_PROPERTY(QString Codcont MEMBER Codcont)
    Q_PROPERTY(QString Placa MEMBER Placa)
    Q_PROPERTY(QString Motorista MEMBER Motorista)
    Q_PROPERTY(QString Modelo MEMBER Modelo)
    Q_PROPERTY(double Baseicmfretenf MEMBER Baseicmfretenf)
    Q_PROPERTY(double Aliqicmsencargos MEMBER Aliqicmsencargos)
    Q_PROPERTY(double Pesoliquido MEMBER Pesoliquido)
    Q_PROPERTY(double Pesoliqnf MEMBER Pesoliqnf)
    Q_PROPERTY(QString Descontoabateicms MEMBER Descontoabateicms)
    Q_PROPERTY(double Vlrparc07 MEMBER Vlrparc07)
    Q_PROPERTY(double Vlrparc08 MEMBER Vlrparc08)
    Q_PROPERTY(double Vlrparc09 MEMBER Vlrparc09)
    Q_PROPERTY(double Vlrparc10 MEMBER Vlrparc10)
    Q_PROPERTY(double Vlrparc11 MEMBER Vlrparc11)
    Q_PROPERTY(double Vlrparc12 MEMBER Vlrparc12)
    Q_PROPERTY(QString Tipodocto7 MEMBER Tipodocto7)
    Q_PROPERTY(QString Tipodocto8 MEMBER Tipodocto8)
    Q_PROPERTY(QString Tipodocto9 MEMBER Tipodocto9)
    Q_PROPERTY(QString Tipodocto10 MEMBER Tipodocto10)
    Q_PROPERTY(QString Tipodocto11 MEMBER Tipodocto11)
    Q_PROPERTY(QString Tipodocto12 MEMBER Tipodocto12)
    Q_PROPERTY(QDateTime Vencparc07 MEMBER Vencparc07)
    Q_PROPERTY(QDateTime Vencparc08 MEMBER Vencparc08)
    Q_PROPERTY(QDateTime Vencparc09 MEMBER Vencparc09)
    Q_PROPERTY(QDateTime Vencparc10 MEMBER Vencparc10)
    Q_PROPERTY(QDateTime Vencparc11 MEMBER Vencparc11)
    Q_PROPERTY(QDateTime Vencparc12 MEMBER Vencparc12)
    Q_PROPERTY(QString Cstpiscab MEMBER Cstpiscab)
    Q_PROPERTY(double Aliqpiscab MEMBER Aliqpiscab)
    Q_PROPERTY(QString Cstcofinscab MEMBER Cstcofinscab)
    Q_PROPERTY(double Aliqcofinscab MEMBER Aliqcofinscab)
    Q_PROPERTY(double Vlrcofins MEMBER Vlrcofins)
    Q_PROPERTY(double Vlrpis MEMBER Vlrpis)
    Q_PROPERTY(double Baseicmsst MEMBER Baseicmsst)
    Q_PROPERTY(QString Chavenfe MEMBER Chavenfe)
    Q_PROPERTY(QString Centrocusto MEMBER Centrocusto)
    Q_PROPERTY(QString Naodiminuirdesctotalnf MEMBER Naodiminuirdesctotalnf)
    Q_PROPERTY(QString Csticms MEMBER Csticms)
    Q_PROPERTY(QString Naoaproveitaicmsst MEMBER Naoaproveitaicmsst)
    Q_PROPERTY(int Tipodocte MEMBER Tipodocte)
    Q_PROPERTY(double Reducaobaseicms MEMBER Reducaobaseicms)
    Q_PROPERTY(double Valorcreditoicms MEMBER Valorcreditoicms)
    Q_PROPERTY(double Aliqicmsst MEMBER Aliqicmsst)
    Q_PROPERTY(double IcmsStForaNf MEMBER IcmsStForaNf)
    Q_PROPERTY(int Tomadorservicocte MEMBER Tomadorservicocte)
    Q_PROPERTY(QString EstadoOrigemCTE MEMBER EstadoOrigemCTE)
    Q_PROPERTY(QString CodCidadeOrigemCTE MEMBER CodCidadeOrigemCTE)
    Q_PROPERTY(QString EstadoDestinoCTE MEMBER EstadoDestinoCTE)
    Q_PROPERTY(QString CodCidadeDestinoCTE MEMBER CodCidadeDestinoCTE)
public:
    QString Codempresa;
    QString Codfornec;
    QString Numeronf;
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
    QDateTime Vencparc1;
    double Vlrparc1 = 0.0;
    QDateTime Vencparc2;
    double Vlrparc2 = 0.0;
    QDateTime Vencparc3;
    double Vlrparc3 = 0.0;
    QDateTime Vencparc4;
    double Vlrparc4 = 0.0;
    QDateTime Vencparc5;
    double Vlrparc5 = 0.0;
    QDateTime Vencparc6;
    double Vlrparc6 = 0.0;
    QString Turno;
    double Descvlrnf = 0.0;
    double Encnaotribut = 0.0;
    QString Enviado;
    double Baseicm = 0.0;
    double Isentoicm = 0.0;
    double Outrasicm = 0.0;
    double Baseicmconhec = 0.0;
    double Aliqicmconhec = 0.0;
    QString Notasemitens;
    QString Nop;
    QString Contacxa;
    double Vlrparc01 = 0.0;
    double Vlrparc02 = 0.0;
    double Vlrparc03 = 0.0;
    double Vlrparc04 = 0.0;
    double Vlrparc05 = 0.0;
    double Vlrparc06 = 0.0;
    QString Geralivro;
    QString Geralivroipi;
    QString Obslivrofiscal;
    QString Nopfreteconhec;
    double Baseipi = 0.0;
    QString Numeroconhec;
    double Isentoipi = 0.0;
    double Outrasipi = 0.0;
    QString Tipodocto1;
    QString Tipodocto2;
    QString Tipodocto3;
    QString Tipodocto4;
    QString Tipodocto5;
    QString Tipodocto6;
    double Encforanf = 0.0;
    double Totaliss = 0.0;
    QString Numord;
    int Situ_contabil = 0;
    QDateTime Vencparc01;
    QDateTime Vencparc02;
    QDateTime Vencparc03;
    QDateTime Vencparc04;
    QDateTime Vencparc05;
    QDateTime Vencparc06;
    double Outrasdiferido = 0.0;
    double Outrassuspenso = 0.0;
    double Outrasst = 0.0;
    double Outrasoutras = 0.0;
    double Isentasntribut = 0.0;
    double Isentasisentas = 0.0;
    double Isentasparcred = 0.0;
    double Aliqintdiffrete = 0.0;
    QString Serie;
    double Baseintdiffrete = 0.0;
    QString Especienf;
    QDateTime Dt_emissaoconhec;
    QString Codcont;
    QString Placa;
    QString Motorista;
    QString Modelo;
    double Baseicmfretenf = 0.0;
    double Aliqicmsencargos = 0.0;
    double Pesoliquido = 0.0;
    double Pesoliqnf = 0.0;
    QString Descontoabateicms;
    double Vlrparc07 = 0.0;
    double Vlrparc08 = 0.0;
    double Vlrparc09 = 0.0;
    double Vlrparc10 = 0.0;
    double Vlrparc11 = 0.0;
    double Vlrparc12 = 0.0;
    QString Tipodocto7;
    QString Tipodocto8;
    QString Tipodocto9;
    QString Tipodocto10;
    QString Tipodocto11;
    QString Tipodocto12;
    QDateTime Vencparc07;
    QDateTime Vencparc08;
    QDateTime Vencparc09;
    QDateTime Vencparc10;
    QDateTime Vencparc11;
    QDateTime Vencparc12;
    QString Cstpiscab;
    double Aliqpiscab = 0.0;
    QString Cstcofinscab;
    double Aliqcofinscab = 0.0;
    double Vlrcofins = 0.0;
    double Vlrpis = 0.0;
    double Baseicmsst = 0.0;
    QString Chavenfe;
    QString Centrocusto;
    QString Naodiminuirdesctotalnf;
    QString Csticms;
    QString Naoaproveitaicmsst;
    int Tipodocte = 0;
    double Reducaobaseicms = 0.0;
    double Valorcreditoicms = 0.0;
    double Aliqicmsst = 0.0;
    double IcmsStForaNf = 0.0;
    int Tomadorservicocte = 0;
    QString EstadoOrigemCTE;
    QString CodCidadeOrigemCTE;
    QString EstadoDestinoCTE;
    QString CodCidadeDestinoCTE;

    friend bool operator==(const TNfentrcmat &, const TNfentrcmat &) = default;
};
Q_DECLARE_METATYPE(TNfentrcmat)

class TColNfentrcmat : public QList<TNfentrcmat>
{
public:
    using QList<TNfentrcmat>::QList;
    const TNfentrcmat &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TNfentrcmat &pObjNfentrcmat) { append(pObjNfentrcmat); }
};

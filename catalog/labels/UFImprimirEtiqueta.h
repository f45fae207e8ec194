#pragma once
// Printing a sheet of labels from a label template and a grid the caller filled: column 0 marks
// the rows to print ("." or "*"), columns 1 to ColCount-2 hold the template's fields in the order
// of its select list, the last column the number of labels of the row.
#include "platform/ui/TRelatorioDesenhado.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;
class TFbConexao;

class TFImprimirEtiqueta
{
public:
    /// The settings of one field while it is drawn.
    struct TCampo
    {
        QString Nome;
        QString Mascara;
        QString Alinhamento;
        QString Rotulo;
        QString Codificacao;
        int TamanhoFonte = 0;
        double EspSuperior = 0;
        bool NaoQuebraoLinha = false;
        bool Negrito = false;
        bool Italico = false;
    };

    explicit TFImprimirEtiqueta(QWidget *pPai = nullptr) : m_pai(pPai) {}

    /// Draws the labels of the template VpCodEtiq and shows them for printing. VpNumSaltarEtq
    /// positions at the start of the first page stay blank; VpNomeTab is the main table of the
    /// template's command ("VENDEND", "PRODUTO", "NFSAIDC"). Errors reach the caller.
    void PImprimirEtiqueta(TFbConexao &VpConexao, QTableWidget &VpStringGrid,
                           const QString &VpCodEtiq, double VpNumSaltarEtq,
                           const QString &VpNomeTab);

    /// The field names of the command's select list, for ColCount-2 fields.
    static QStringList NomesDosCampos(const QString &pComando, const QString &pNomeTab,
                                      int pQuantos);
    /// The digits 0 to 9, the comma and the minus sign replaced, one after the other, by the 12
    /// characters of the code.
    static QString Codifica(const QString &pValor, const QString &pCodigo);

    TRelatorioDesenhado RvSysConfig;

private:
    struct TModelo
    {
        double MargemLateral = 0, MargemSuperior = 0, Largura = 0, Altura = 0;
        int Linha = 0, Coluna = 0, Fonte = 0, TamanhoTexto = 0;
        double LarguraCodBarra = 0, AlturaCodBarra = 0;
        bool UsaCodBarra = false, NegritoCodBarra = false, ItalicoCodBarra = false;
        int CampoUsaCodBarra = -1, Modelo = 0;
        QStringList Rotulos;
    };

    void RvSysConfigPrint();
    void desenhaEtiqueta(int pLinha, int pCopia, int pQuantidade, double pX, double pT);

    QWidget *m_pai;
    QTableWidget *VpStringGrid = nullptr;
    QString VpNomeTab;
    int m_saltar = 0;
    TModelo ConfigEtiqueta;
    QList<TCampo> m_campos; // index k-1 for field k
};

#pragma once
// The text-mode print engine every text report prints through: it numbers pages and lines,
// prints the standard page header, breaks and ejects pages, converts accented letters for the
// printer, records every line in the report page file and hands the job to a CUPS raw queue, a
// file or the preview window.
#include "core/ui/MotorImpressaoTexto.h"
#include "shell/printing/UFilePage.h"

#include <QFile>
#include <QStringList>

#include <functional>
#include <memory>

class TPFPreview;

struct THeaderData
{
    int FirstPage = 1;
    bool PrintDateTime = true;
    bool PrintPageNumber = true;
    QString Title1;
    QString Title2;
    QString Title3;
    QString Title4;
    QString Right2;
    QString Left2;
    QString Right3;
    QString Left3;
    QString Right4;
    QString Left4;
    QString ColHeader1; // "text,column;text,column"
    QString ColHeader2;
    QString ColHeader3;
};

class TPrintFast : public TMotorImpressaoTexto
{
public:
    /// The handler may print lines and change the page number.
    using TNewPageEvent = std::function<void(TPrintFast &pSender, int &pPageNumber)>;

    TPrintFast();
    ~TPrintFast() override;
    TPrintFast(const TPrintFast &) = delete;
    TPrintFast &operator=(const TPrintFast &) = delete;

    /// A port the engine can print to: empty (the default queue), a path (a file or a
    /// device) or a CUPS queue name; never text a shell would read.
    static bool PortaValida(const QString &pPorta);

    TNewPageEvent OnBeforeNewPage;
    bool PageHeader = true;
    int PageNumber = 0;
    int LineNumber = 0;
    THeaderData HeaderData;
    bool ForcarGuardarConteudo = false;
    bool GerarRelatorioMemoria = false;
    /// Thermal printer: the job is sent as a whole at the end.
    bool PrinterTermic = false;
    double MargemSuperior = 0;

    unsigned char PRow() const { return static_cast<unsigned char>(LineNumber & 0xFF); }
    unsigned char PCol() const { return m_pCol; }
    /// The preview's lines while a preview exists, else the kept content when asked for.
    QString Conteudo() const;
    /// The job's output file (the preview and the queue read it).
    QString ArquivoTemp() const { return m_arquivoTemp; }

    /// Normalises a page list such as "1;3;5-7" to "1;3;5;6;7;"; an invalid list leaves it empty.
    void SetPages(const QString &pPages);
    void SetAllPages(bool pValue) { AllPages = pValue; }
    void SetNameFilePage(const QString &pNome) { NameFilePage = pNome; }
    void SetPrintFileSaved(bool pValue) { PrintFileSaved = pValue; }

    bool IniciaImpr(TFbConexao &pConexao) override;
    /// Starts a job; the engine itself needs no database.
    bool IniciaImpr();
    QString Sequencia(TEstiloImpressao pEstilo) const override;
    void ImprComo(const QString &pEfeito) override;
    void ImprString(const QString &pEfeito, const QString &pTexto, bool pFimLinha,
                    int pColuna) override;
    void Cabec();
    void Ejeta() override;
    /// Ends the job: shows the preview, or hands the output to its queue or file.
    void FimImpr() override;
    /// Prints the saved page file NameFilePage, honouring the page selection.
    void PPrintFileSaved();
    /// Removes the job's files after an interrupted job.
    void ApagaArquivosTemp();
    void Go(int pLin, int pCol);
    void Print(const QString &pTexto);
    void Say(int pLin, int pCol, const QString &pTexto);

    static QString Repete(QChar pCaractere, int pQuantidade);
    /// The printer bytes of the text (accented letters in code page 850).
    static QByteArray ConvASC(const QString &pTexto);
    /// True when the page is in the selection (every page when none is set).
    bool PaginaSelecionada(int pPagina) const;

protected:
    /// Shows the preview modally; the preview has every line of the job by then.
    virtual void MostraPreview(TPFPreview &pPreview);
    /// Sends the finished job to the queue (empty: the default queue) as raw bytes; false when
    /// the queue did not take it.
    virtual bool EnviaFila(const QString &pFila, const QString &pArquivo);

private:
    bool abreSaida();
    void escreve(const QByteArray &pBytes);
    void disparaNovaPagina();
    void linhaCabecalho(const QString &pEsquerda, const QString &pCentro, const QString &pDireita);
    void imprimeColunas(const QString &pCabecalho);
    void registraLinha(const QString &pLinha);
    void entregaSaida();
    void encerraPreview();
    bool usaPreview() const { return Preview || Windows.PrintForWindows; }

    TFbConexao *m_conexao = nullptr;
    QString m_arquivoTemp;
    QFile m_saida;
    bool m_saidaNaFila = false; // the output goes to a CUPS queue at the end
    QString m_linhaAtual;
    int m_colunaAtual = 0;
    bool m_primeiraPagina = true;
    int m_colunaGo = 0;
    unsigned char m_pCol = 0;
    QString m_dataHora;
    std::unique_ptr<TFilePage> m_paginasArquivo;
    std::unique_ptr<TPFPreview> m_preview;
    QStringList m_conteudo;
    bool m_inBeforeNewPage = false;
    bool m_automatico = false;
    bool m_delFilePage = false;
    bool m_algoImpresso = false;
    QList<int> m_paginas;
};
